/*
 * Shows a unit's health as a main bar that glides to its new share and a light bar that follows
 * it. loadXml has to run before onInit, since it finds the nodes that onInit attaches to the unit.
 * After that, events and the health's observer drive the bars: damage is animated, healing is set
 * at once. Both handlers read the health afresh through percent() and ignore the reported amount.
 */
#include "scenes/battle/components/ComponentHealthIndicator.h"

#include "core/runtime/Exception.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/Unit.h"

#include <pugixml.hpp>

namespace {

/// A unit that lets less than this share of a hit through gets the armored bar.
constexpr float kPlainArmor = 0.95f;
constexpr float kGlideTime = 0.1f;
constexpr float kTrailTime = 0.2f;

// Null if the child is missing or is not a ProgressTimer, so a layout may leave out the armored
// bar.
engine::ProgressTimer* findBar(const engine::Node& indicator, std::string_view name) {
    return dynamic_cast<engine::ProgressTimer*>(indicator.getChildByName(name));
}

// The actions are stopped first, or a glide still running would overwrite the new percentage.
void jump(engine::ProgressTimer& bar, float percent) {
    bar.stopAllActions();
    bar.setPercentage(percent);
}

} // namespace

void ComponentHealthIndicator::loadXml(const pugi::xml_node& element) {
    _root = xmlLoader::load_node(element.child("node"));
    ASSERT(_root);
    _star = _root->getChildByName("star");
    _indicator = _root->getChildByName("indicator");
    ASSERT(_indicator);
    _progress = findBar(*_indicator, "progress");
    _progressLight = findBar(*_indicator, "progress_light");
    ASSERT(_progress && _progressLight);
    _indicator->setVisible(false);
    if (_star)
        _star->setVisible(false);
}

void ComponentHealthIndicator::onInit() {
    const auto& health = getUnit().getComponentHealth();
    ASSERT(health);
    getUnit().addChild(_root);
    if (engine::ProgressTimer* armoredBar = findBar(*_indicator, "progress_armored")) {
        const bool armored = health->getArmor() < kPlainArmor;
        armoredBar->setVisible(armored);
        _progress->setVisible(!armored);
        // From here on the handlers move whichever bar is visible without asking about armor
        // again. An armor of 0.9 leads here, 0.95 does not.
        if (armored)
            _progress = armoredBar;
    }
    _subscriptions.add(health->observerDamaged, this, [this](ComponentHealth*, float) { onUnitDamaged(); });
}

void ComponentHealthIndicator::dispatch(const ComponentEvent& event) {
    switch (event.type) {
    case ComponentEvent::health_decreased:
        onUnitDamaged();
        break;
    case ComponentEvent::health_increased:
        onUnitHealed();
        break;
    case ComponentEvent::unit_death:
        // Hides the star as well as the bar, as both hang under the root.
        _root->setVisible(false);
        break;
    case ComponentEvent::veteran_gained:
        if (_star)
            _star->setVisible(true);
        break;
    default:
        break;
    }
}

// Health of 30 out of 120 gives 25. The result is not clamped, so health below 0 gives a negative
// share, which the handlers treat as a reason to hide the bar.
float ComponentHealthIndicator::percent() const {
    const ComponentHealth& health = *getUnit().getComponentHealth();
    return health.getDefaultHealth() > 0 ? health.getCurrentHealth() / health.getDefaultHealth() * 100 : 0;
}

void ComponentHealthIndicator::onUnitDamaged() {
    const float now = percent();
    // One hit is reported twice, and the second report would cut the glide short.
    if (now == _shownPercent)
        return;
    jump(*_progress, _lastPercent);
    _progress->runAction(engine::progressTo(kGlideTime, now));
    _progressLight->stopAllActions();
    // The light bar is not reset, only sent on from where it stands. It waits out the main bar's
    // 0.1 s and then takes 0.2 s, so a hit has played out after 0.3 s.
    _progressLight->runAction(engine::sequence({engine::delay(kGlideTime), engine::progressTo(kTrailTime, now)}));
    _indicator->setVisible(now > 0 && now < 100);
    _lastPercent = _shownPercent = now;
}

void ComponentHealthIndicator::onUnitHealed() {
    _shownPercent = percent();
    // The bars get whole percents, while _shownPercent keeps the fraction for the exact comparison
    // in onUnitDamaged. At 99.6 the bar shows 99 and stays visible; at 0.5 it is hidden.
    const float whole = std::trunc(_shownPercent);
    jump(*_progress, whole);
    jump(*_progressLight, whole);
    _indicator->setVisible(whole > 0 && whole < 100);
}
