/*
 * Turns drops of ability pictures into requests to select or unselect an ability. onLoaded()
 * gathers the drag nodes of the cards and of the slots and watches them all, so each drop arrives
 * in onAbilityDropped(), where the node's mode tells which way it goes. Nothing is redrawn here:
 * cards and slots follow the model's observers by themselves.
 */
#include "windows/abilities/AbilitiesLayer.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "core/runtime/Conversions.h"
#include "model/DataStorage.h"
#include "windows/common/Parts.h"

#include <algorithm>

namespace {

/// The edge is outside.
bool isInside(const engine::Node& node, engine::Vec2 world) {
    const engine::Vec2 local = node.toNodeSpace(world);
    const engine::Size size = node.getContentSize();
    return local.x > 0 && local.x < size.width && local.y > 0 && local.y < size.height;
}

} // namespace

void AbilitiesLayer::onLoaded() {
    LayerExt::onLoaded();
    // An ability without a node of its name in the layout is passed over. The loop binds by
    // reference because the node keeps the address, which must point into the shared storage and
    // not at a copy.
    for (const auto& [name, ability] : zr::DataStorage::shared().abilities) {
        if (auto* node = findNodeWithName<AbilityItemDragNode>(this, name)) {
            node->setData(&ability);
            watch(node);
        }
    }
    for (int index = 0; index < std::ssize(USER()->system_abilities->slots); ++index) {
        auto& slot = partNamed<AbilitySlotNode>(this, "slot_" + toStr(index));
        _slots.emplace_back(&slot);
        // setIndex() redraws the slot through its drag node, which the slot finds in its own
        // onLoaded(); that must have run by now.
        slot.setIndex(index);
        watch(slot.getUnlockDragNode());
    }
}

void AbilitiesLayer::onExit() {
    for (const auto& node : _dragNodes)
        node->cancelDrag();
    LayerExt::onExit();
}

NodeExt::Callback AbilitiesLayer::get_callback_by_description(const std::string& description) {
    if (description.empty())
        return [](engine::RefCounted*) {};
    return LayerExt::get_callback_by_description(description);
}

void AbilitiesLayer::onAbilityDropped(AbilityItemDragNode* node, engine::Vec2 point) {
    // An answer may have emptied the slot while its picture was in the air.
    if (!node->getData())
        return;
    // A picture from a slot counts only when dropped on the list. It returns in either case, so
    // dragging from one slot onto another does not move the ability.
    if (node->isUnselectMode()) {
        if (isInside(partNamed(this, "scroll"), point)) {
            runEvent("on_unselected");
            BaseController::shared().requestUnselectAbility(node->getData());
        }
        return;
    }
    // The point is the centre of the picture, not the finger. A miss sends nothing, and the node
    // goes home by itself after this call.
    const auto target = std::ranges::find_if(_slots, [&](const auto& slot) { return isInside(*slot, point); });
    if (target != _slots.end()) {
        runEvent("on_selected");
        BaseController::shared().requestSelectAbility((*target)->getIndex(), node->getData());
    }
}

void AbilitiesLayer::watch(AbilityItemDragNode* node) {
    _dragNodes.emplace_back(node);
    _subscriptions.add(node->observerDropped, this, &AbilitiesLayer::onAbilityDropped);
}
