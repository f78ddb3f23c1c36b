/*
 * Shows one battle slot and keeps its drag node in step with the model. The order matters:
 * onLoaded() finds the drag node, then setIndex() ties the slot to its entry in the model and
 * draws it, and later changes come through onChanged().
 */
#include "windows/abilities/AbilitySlotNode.h"

#include "app/client/Model.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/SmartScene.h"
#include "windows/abilities/Charges.h"
#include "windows/abilities/DialogUnlockSlot.h"
#include "windows/common/Parts.h"

namespace {

// Searches depth first, the root included, and gives the first match or null.
AbilityItemDragNode* firstDragNode(engine::Node& root) {
    if (auto* self = dynamic_cast<AbilityItemDragNode*>(&root))
        return self;
    for (const auto& child : root.getChildren()) {
        if (AbilityItemDragNode* found = firstDragNode(*child))
            return found;
    }
    return nullptr;
}

} // namespace

bool AbilitySlotNode::init() {
    if (!NodeExt_::init())
        return false;
    _subscriptions.add(MODEL().observerAbilityChanged, this, &AbilitySlotNode::onChanged);
    _subscriptions.add(MODEL().observerAbilitySlotChanged, this, &AbilitySlotNode::onChanged);
    return true;
}

void AbilitySlotNode::onLoaded() {
    NodeExt::onLoaded();
    _dragNode = firstDragNode(*this);
    if (!_dragNode)
        throw Exception("the ability slot lacks a drag node");
    // In this mode the picture can be dragged only while its ability is selected, and a drop means
    // taking it out.
    _dragNode->setUnselectMode();
}

NodeExt::Callback AbilitySlotNode::get_callback_by_description(const std::string& description) {
    if (description == "show_unlock_dialog")
        return [this](engine::RefCounted*) { showUnlockDialog(); };
    return NodeExt::get_callback_by_description(description);
}

void AbilitySlotNode::setIndex(int index) {
    _index = index;
    onChanged();
}

void AbilitySlotNode::onChanged() {
    // The index is -1 until setIndex() is called, and at() throws for it.
    const zr::ModelAbilitySlot& slot = *USER()->system_abilities->slots.at(_index);
    // The lock is tested first, so a locked slot's data is not read. Exactly one of the three
    // states below is visible.
    const bool filled = !slot.is_locked() && !slot.data->empty;
    partAt(this, "state_locked").setVisible(slot.is_locked());
    partAt(this, "state_empty").setVisible(!slot.is_locked() && !filled);
    partAt(this, "state_selected").setVisible(filled);
    // Null for an empty slot, which also makes the picture impossible to drag. A locked slot
    // leaves the drag node's data alone.
    if (!slot.is_locked())
        _dragNode->setData(filled ? slot.data : nullptr);
    if (filled) {
        setImageAt(this, "state_selected/item", slot.data->visual.icon);
        setTextAt(this, "state_selected/count", formatCharges(chargesOf(slot.data)));
    }
}

void AbilitySlotNode::showUnlockDialog() {
    const auto dialog = xmlLoader::load_node<DialogUnlockSlot>(xml::windowsAbilities::DIALOG_UNLOCK_SLOT);
    // Chooses the dialog's button, so it must follow the load that creates the buttons.
    dialog->setIndex(_index);
    getSmartScene()->pushLayer(dialog, false);
}
