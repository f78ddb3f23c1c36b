#pragma once

#include "core/runtime/Subscriptions.h"
#include "toolkit/nodes/LayerExt.h"
#include "windows/abilities/AbilitySlotNode.h"

/// The window in which abilities are bought and dragged into the battle's slots, or out of them.
class AbilitiesLayer final : public LayerExt {
public:
    void onLoaded() override;
    /// A lifted node lives in the scene, so it must be fetched back before the window goes.
    void onExit() override;
    Callback get_callback_by_description(const std::string& description) override;

    void onAbilityDropped(AbilityItemDragNode* node, engine::Vec2 point);

private:
    void watch(AbilityItemDragNode* node);

    std::vector<IntrusivePtr<AbilityItemDragNode>> _dragNodes;
    std::vector<IntrusivePtr<AbilitySlotNode>> _slots;
    Subscriptions _subscriptions;
};
