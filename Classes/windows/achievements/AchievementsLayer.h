#pragma once

#include "toolkit/nodes/LayerExt.h"

/// The window of the achievements. Its layout holds a row for each, and the rows do the work.
class AchievementsLayer final : public LayerExt {
public:
    Callback get_callback_by_description(const std::string& description) override {
        if (description.empty())
            return [](engine::RefCounted*) {};
        return LayerExt::get_callback_by_description(description);
    }
};
