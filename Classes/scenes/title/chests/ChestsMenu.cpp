/*
 * Gives each slot node its index in the model, counting the children's names backwards.
 */
#include "scenes/title/chests/ChestsMenu.h"

#include "model/DataStorage.h"
#include "scenes/title/chests/ChestSlotNode.h"
#include "toolkit/nodes/NodeLookup.h"

void ChestsMenu::onLoaded() {
    NodeExt::onLoaded();
    const int count = zr::game_params().chest_slots_count;
    for (int index = 0; index < count; ++index) {
        // With four slots, index 0 goes to child "3" and index 3 to "0". A child that is not found
        // is skipped.
        if (auto* slot = getNodeByPath<ChestSlotNode>(this, toStr(count - 1 - index)))
            slot->setIndex(index);
    }
}
