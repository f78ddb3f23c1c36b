/*
 * Keeps one menu card in step with its hero. The hero comes from setData() or, failing that, from
 * the node's name once the layout is loaded; both ways end in onUnitChanged(), which model
 * notifications call as well.
 */
#include "windows/heroroom/UnitCardNode.h"

#include "app/client/Model.h"
#include "core/runtime/Conversions.h"
#include "engine/render/ProgressTimer.h"
#include "model/DataStorage.h"
#include "windows/common/Parts.h"
#include "windows/heroroom/HeroCards.h"

namespace {

std::string levelInWords(int level) {
    const auto& storage = zr::DataStorage::shared();
    // Level 0 has a text of its own; level 3 gives the "unit_level" text, a space and 3.
    if (level < 1)
        return storage.get<zr::DataLocale>("unit_level_0")->value;
    return storage.get<zr::DataLocale>("unit_level")->value + " " + toStr(level);
}

} // namespace

bool UnitCardNode::init() {
    if (!Layout::init())
        return false;
    _subscriptions.add(MODEL().observerUnitChanged, this, &UnitCardNode::onUnitChanged);
    _subscriptions.add(MODEL().observerSelectedHeroChanged, this, &UnitCardNode::onUnitChanged);
    return true;
}

void UnitCardNode::onLoaded() {
    NodeExt::onLoaded();
    const auto& units = zr::DataStorage::shared().units;
    // A hero given earlier through setData() wins over the name.
    if (const auto named = units.find(getName()); !_hero && named != units.end())
        setData(&named->second);
}

NodeExt::Callback UnitCardNode::get_callback_by_description(const std::string& description) {
    // An empty description gets a callback that does nothing and does not reach the base class.
    if (description.empty())
        return [](engine::RefCounted*) {};
    return NodeExt::get_callback_by_description(description);
}

void UnitCardNode::setData(const zr::DataUnit* hero) {
    _hero = hero;
    onUnitChanged(hero);
}

void UnitCardNode::onUnitChanged(const zr::DataUnit* unit) {
    // Updated before the check below, because selecting another hero must also clear this card's
    // marker.
    partNamed(this, "selected_marker").setVisible(_hero == USER()->selected_hero);
    if (unit != _hero)
        return;

    const zr::ModelUnit& card = cardOf(_hero);
    partNamed(this, "arrow_upgrade").setVisible(hasCardsToUpgrade(card));
    setTextAt(this, "level", levelInWords(card.level));
    if (engine::Node* bar = findNodeWithName(this, "cards_progress")) {
        // Rounded down, so 199 of 200 cards count as 99 and not 99.5.
        const float percent = std::floor(collectedPercent(card));
        partAt<engine::ProgressTimer>(bar, "progress").setPercentage(percent);
        partAt(bar, "progress_full").setVisible(percent >= 100);
    }
}
