#pragma once

#include "core/runtime/Subscriptions.h"
#include "toolkit/nodes/PlainNodes.h"
#include "windows/abilities/AbilityItemDragNode.h"

/// One of the slots whose abilities go into battle: locked, empty or filled.
class AbilitySlotNode final : public NodeExt_ {
public:
    bool init() override;
    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;

    int getIndex() const { return _index; }
    void setIndex(int index);
    AbilityItemDragNode* getUnlockDragNode() const { return _dragNode.get(); }

private:
    void onChanged();
    void showUnlockDialog();

    int _index = -1;
    IntrusivePtr<AbilityItemDragNode> _dragNode;
    Subscriptions _subscriptions;
};
