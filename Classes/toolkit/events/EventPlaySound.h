#pragma once

#include "toolkit/events/EventBase.h"

/// Plays an effect or a piece of music, at once or after a delay. A looped effect is stopped after its duration.
/// The event lives on while a play or a stop is pending.
class EventPlaySound final : public EventBase {
public:
    void execute(NodeExt* context) override;
    void setParam(const std::string& name, const std::string& value) override;
    std::string getParam(const std::string& name) const override;

    void play();
    void stop();

private:
    /// Unless that call is pending already.
    void later(const char* key, float seconds, void (EventPlaySound::*operation)());

    std::string _sound;
    std::vector<int> _loopIds;
    bool _asMusic = false;
    bool _looped = false;
    float _predelay = 0;
    float _duration = 0;
};
