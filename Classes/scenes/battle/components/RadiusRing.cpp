/*
 * Lays marker nodes out on flattened circles for two radii and runs the layout's show and hide
 * events. describe comes before build, which turns the kept element into nodes, and show needs the
 * node that build made.
 */
#include "scenes/battle/components/RadiusRing.h"

#include "core/runtime/Conversions.h"
#include "core/runtime/Geometry.h"
#include "scenes/battle/FieldGeometry.h"
#include "scenes/battle/viewes/Effects.h"

#include <pugixml.hpp>

namespace {

/// A ring of radius r shows every (kFullRingRadius / r)th marker, so that small rings are not crowded.
constexpr float kFullRingRadius = 300;

} // namespace

RadiusRing::RadiusRing() = default;
RadiusRing::~RadiusRing() = default;

void RadiusRing::describe(const pugi::xml_node& element) {
    _description = std::make_unique<pugi::xml_document>();
    _description->append_copy(element);
}

engine::Node* RadiusRing::build() {
    // Moving the description out lets the layout load once; later calls return the same node.
    if (const auto description = std::move(_description))
        _node = xmlLoader::load_node(description->first_child());
    return _node.get();
}

void RadiusRing::show(float radius, float blindRadius) {
    arrange("markers", radius);
    arrange("markers_blind", blindRadius);
    runLayoutEvent(_node.get(), "show");
}

void RadiusRing::hide() {
    runLayoutEvent(shownNode(), "hide");
}

void RadiusRing::arrange(std::string_view group, float radius) {
    const engine::Node* ring = _node->getChildByName(group);
    if (!ring)
        return;
    const auto& markers = ring->getChildren();
    // Radius 100 gives step 3, so markers 0, 3, 6 stay visible. Above 300 the quotient truncates
    // to 0 and is raised to 1. Below 1 only marker 0 shows.
    const std::size_t step = radius < 1 ? markers.size() : std::max(1, static_cast<int>(kFullRingRadius / radius));
    for (std::size_t i = 0; i < markers.size(); ++i) {
        // A marker's name is its angle in degrees.
        const float degrees = strToFloat(markers[i]->getName());
        markers[i]->setRotation(degrees);
        markers[i]->setPosition(flattened(getVectorByDirection(degrees) * radius));
        markers[i]->setVisible(i % step == 0);
    }
}
