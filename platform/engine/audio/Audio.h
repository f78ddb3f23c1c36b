#pragma once

#include "engine/audio/AudioDevice.h"

#include <functional>
#include <map>

namespace engine {

/// Plays sounds and knows each play by an id. Every operation bears `kNoPlay` and the ids of finished plays.
class Audio {
public:
    enum class State { Finished, Playing, Paused };
    using FinishCallback = std::function<void(int id, const std::string& path)>;

    static constexpr int kNoPlay = -1;

    /// Ends every play.
    void setDevice(AudioDevice* device);

    int play(const std::string& path, bool loop, float volume);
    /// A stopped play reports no finish.
    void stop(int id) { _plays.erase(id); }
    void pause(int id) { setPaused(id, true); }
    void resume(int id) { setPaused(id, false); }
    void pauseAll() { setAllPaused(true); }
    void resumeAll() { setAllPaused(false); }

    State getState(int id) const;
    float getVolume(int id) const;
    void setVolume(int id, float volume);
    /// It is called from `update`, with the path that `play` was given.
    void setFinishCallback(int id, FinishCallback callback);

    void update(float dt);

private:
    struct Play {
        std::unique_ptr<Voice> voice;
        std::string path;
        float volume = 0;
        bool paused = false;
        FinishCallback onFinish;
    };

    void setPaused(int id, bool paused);
    void setAllPaused(bool paused);
    void finishIf(const std::function<bool(Play&)>& isOver);

    AudioDevice* _device = nullptr;
    std::map<int, Play> _plays;
    int _nextId = 0;
};

} // namespace engine
