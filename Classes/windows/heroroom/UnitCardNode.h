#pragma once

#include "core/runtime/Subscriptions.h"
#include "engine/widgets/Layout.h"
#include "toolkit/nodes/NodeExt.h"

namespace zr {
class DataUnit;
}

/// A hero's card in a menu: level, collected cards, and marks for "can be upgraded" and "goes into battle". A layout
/// binds it to a hero by giving it the hero's name.
class UnitCardNode final : public Extended<engine::Layout> {
public:
    bool init() override;
    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;

    void setData(const zr::DataUnit* hero);

private:
    void onUnitChanged(const zr::DataUnit* unit);

    const zr::DataUnit* _hero = nullptr;
    Subscriptions _subscriptions;
};
