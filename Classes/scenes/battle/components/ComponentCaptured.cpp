/*
 * Turns the radar results of a unit into the capture and release of a point. dispatch stores who
 * is near, and update works out on each frame which side has a claim, fills or drains _progress,
 * and calls capture or free when it is full. A neutral point and a held one share the same
 * progress and bar but judge claims by different rules. Both changes of owner reset the progress
 * and ask the battle to run the actions.
 */
#include "scenes/battle/components/ComponentCaptured.h"

#include "model/framework/Factory.h"
#include "scenes/battle/UnitParametersCache.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/Unit.h"

#include <pugixml.hpp>

namespace {

constexpr float kCaptureTime = 3;

Side sideOf(const TargetInfo& info) {
    return info.unit->getComponentSide()->getSide();
}

float captureRate(Side side, const TargetInfo& info) {
    return UnitParametersCache::shared().get(side, info.unit->getData(), zr::UpgradedTechnologyParameter::capture_rate);
}

} // namespace

void ComponentCaptured::loadXml(const pugi::xml_node& element) {
    // The cast gives null for a node that is not a ProgressTimer; the point then works without a
    // bar.
    _progressNode = dynamic_pointer_cast<engine::ProgressTimer>(xmlLoader::load_node(element.child("node")));
    for (const pugi::xml_node description : element.child("actions").children()) {
        if (auto action = zr::Factory::shared().create_command<zr::GameplayAction>(description))
            _actions.push_back(std::move(action));
    }
}

void ComponentCaptured::onInit() {
    if (_progressNode)
        getUnit().addChild(_progressNode);
}

void ComponentCaptured::dispatch(const ComponentEvent& event) {
    if (event.type != ComponentEvent::targets_found)
        return;
    const auto& found = event.as<ComponentEventTargetsFound>();
    // Each radar result replaces the list, which update goes on using until the next one arrives.
    _unitsOnPoint.assign(found.inAggressionRadius.begin(), found.inAggressionRadius.end());
    _unitsOnPoint.insert(_unitsOnPoint.end(), found.inAttackRadius.begin(), found.inAttackRadius.end());
}

void ComponentCaptured::update(float dt) {
    // The claims follow the plain unit pointers in this list, so entries whose target has expired
    // must go first.
    std::erase_if(_unitsOnPoint, [](const TargetInfo& info) { return info.target.expired(); });
    const bool held = _capturedSide != Side::neutral;
    const Claim claim = held ? claimOnHeldPoint() : claimOnNeutralPoint();
    const bool claimed = claim.side != Side::neutral;
    // At a rate of 1.5 a full bar takes 2 seconds. An empty or contested point drains at one
    // second per second whatever the rates were, so 1.2 gathered is gone after 1.2 seconds.
    _progress = std::clamp(_progress + (claimed ? dt * claim.rate : -dt), 0.f, kCaptureTime);
    if (claimed && _progress >= kCaptureTime) {
        if (held)
            free();
        else
            capture(claim.side);
    }
    if (_progressNode)
        _progressNode->setPercentage(_progress / kCaptureTime * 100);
}

ComponentCaptured::Claim ComponentCaptured::claimOnNeutralPoint() const {
    Claim claim;
    for (const TargetInfo& info : _unitsOnPoint) {
        // The first side found makes the claim, and a unit of a different side after it voids the
        // whole claim.
        if (claim.side == Side::neutral)
            claim.side = sideOf(info);
        else if (sideOf(info) != claim.side)
            return {};
        claim.rate *= captureRate(claim.side, info);
    }
    return claim;
}

ComponentCaptured::Claim ComponentCaptured::claimOnHeldPoint() const {
    Claim claim;
    for (const TargetInfo& info : _unitsOnPoint) {
        const Side side = sideOf(info);
        // A single defender is enough to stop the release, however many enemies stand there.
        if (side == _capturedSide)
            return {};
        // Rates multiply, so units with 1.5 and 1.2 give 1.8. Which enemy side ends up in the
        // claim does not matter, because free takes no side.
        if (side != Side::neutral)
            claim = {side, claim.rate * captureRate(side, info)};
    }
    return claim;
}

void ComponentCaptured::capture(Side side) {
    _progress = 0;
    _capturedSide = side;
    if (const auto battle = lockBattle())
        battle->requestActions(side, true, this);
}

void ComponentCaptured::free() {
    // The request needs the side that is losing the point, so it goes out before _capturedSide is
    // reset.
    if (const auto battle = lockBattle())
        battle->requestActions(_capturedSide, false, this);
    _capturedSide = Side::neutral;
    _progress = 0;
}
