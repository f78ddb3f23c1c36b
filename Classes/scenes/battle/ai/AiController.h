#pragma once

#include "scenes/battle/ai/Trigger.h"

/// Plays the opponent from a script: once a second it runs the first trigger that passes.
class AiController {
public:
    explicit AiController(BattleController& battle) : _battle(battle) {}

    /// Only chooses the script. It is read by `parse`, when the macros that it needs have been set.
    void load(const std::string& path) { _path = path; }
    void parse();
    void update(float dt);

    /// The script's file name, without its folder and extension.
    std::string getScenario() const;

private:
    /// It owns this object.
    BattleController& _battle;
    std::string _path;
    Triggers _triggers;
    float _elapsed = 0;
};
