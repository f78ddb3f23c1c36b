/*
 * Runs the opponent's script at a fixed pace. `load` and then `parse` have to come first, for
 * without triggers `update` does nothing.
 */
#include "scenes/battle/ai/AiController.h"

#include "scenes/battle/ai/Parser.h"

#include <algorithm>
#include <filesystem>

void AiController::parse() {
    if (!_path.empty())
        _triggers = Parser::parse_file(_path);
}

void AiController::update(float dt) {
    constexpr float kPeriod = 1;
    if ((_elapsed += dt) < kPeriod)
        return;
    // Keeps the remainder, so the pace doesn't drift: 0.98 + 0.05 leaves 0.03. A long step of 2.5
    // still gives one check, and the 1.5 left over brings the next one on the following call.
    _elapsed -= kPeriod;
    const auto trigger =
        std::ranges::find_if(_triggers, [this](const auto& each) { return each->isMetConditions(_battle); });
    if (trigger != _triggers.end())
        (*trigger)->activate(_battle);
}

std::string AiController::getScenario() const {
    return std::filesystem::path(_path).stem();
}
