#pragma once

#include "toolkit/nodes/LayerExt.h"

/// The research tree. Its layout places a `TechnologyItem` for each technology.
class TechnologyWindow final : public LayerExt {
public:
    Callback get_callback_by_description(const std::string& description) override {
        if (description.empty())
            return [](engine::RefCounted*) {};
        return LayerExt::get_callback_by_description(description);
    }
};
