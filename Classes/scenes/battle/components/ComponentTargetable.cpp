/*
 * Gives access to a target's health and side, reads its offsets from the layout and keeps the aim
 * markers shown on it. Markers are stored by attacker, so several attackers can each have one on
 * the same unit. The attacker's pointer serves only as a key and is not dereferenced here.
 */
#include "scenes/battle/components/ComponentTargetable.h"

#include "core/runtime/XmlAccessors.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/Unit.h"

namespace {

constexpr int kAimMarkerZ = 9999;

} // namespace

std::weak_ptr<ComponentHealth> ComponentTargetable::getComponentHealth() const {
    return getUnit().getComponentHealth();
}

std::weak_ptr<ComponentSide> ComponentTargetable::getComponentSide() const {
    return getUnit().getComponentSide();
}

void ComponentTargetable::loadXml(const pugi::xml_node& element) {
    _targetMarkerOffset = get<engine::Vec2>(element, "target_marker_position");
    _targetArea = get<engine::Rect>(element, "target_area");
}

void ComponentTargetable::dispatch(const ComponentEvent& event) {
    if (event.type == ComponentEvent::show_aim_marker)
        showAimMarker(event.as<ComponentEventAimMarker>());
    else if (event.type == ComponentEvent::hide_aim_marker)
        hideAimMarker(event.as<ComponentEventAttacker>().attacker);
}

void ComponentTargetable::showAimMarker(const ComponentEventAimMarker& event) {
    const auto marker = xmlLoader::load_node(std::string(event.markerLayout));
    // A layout that fails to load leaves the attacker's earlier marker in place.
    if (!marker)
        return;
    // Without this, emplace would keep the old entry, and the new marker would stay on the unit
    // with nothing to remove it by.
    hideAimMarker(event.attacker);
    getUnit().addChild(marker, kAimMarkerZ);
    _aimMarkers.emplace(event.attacker, marker);
}

void ComponentTargetable::hideAimMarker(const ComponentAttack* attacker) {
    // For an unknown attacker extract returns an empty handle, so hiding a marker twice does
    // nothing.
    if (auto entry = _aimMarkers.extract(attacker))
        entry.mapped()->removeFromParent();
}
