/*
 * Shows the state of one technology in the tree and keeps it current through the model's signals.
 * The subscriptions start in init, but the technology is found only in onLoaded, by the node's
 * name; until then it is null, which isHeld reports as not held. From then on a change of
 * technologies or resources redraws the whole item through onChanged, while the clock refreshes
 * only the progress part through onChangedTime. A tap leads to showInfo, which opens the dialog
 * for the same technology.
 */
#include "windows/technologies/TechnologyItem.h"

#include "app/client/Model.h"
#include "app/client/UserSystems.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Formatters.h"
#include "engine/widgets/Text.h"
#include "model/DataStorage.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/nodes/SmartScene.h"
#include "toolkit/properties/Images.h"
#include "windows/common/Parts.h"
#include "windows/technologies/DialogTechnologyInfo.h"
#include "windows/technologies/LevelDots.h"

namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kDimmed = 128;

} // namespace

bool TechnologyItem::init() {
    // Whichever technology changed: this one may depend on it.
    _subscriptions.add(MODEL().observerTechnologyChanged, this, [this](const zr::DataTechnology*) { onChanged(); });
    _subscriptions.add(MODEL().observerResourcesChanged, this, &TechnologyItem::onChanged);
    _subscriptions.add(MODEL().observerTime, this, &TechnologyItem::onChangedTime);
    return Extended::init();
}

void TechnologyItem::onLoaded() {
    NodeExt::onLoaded();
    // Without a name there is nothing to look up, and a repeated load keeps the technology already
    // found.
    if (getName().empty() || _technology)
        return;
    _technology = zr::DataStorage::shared().get<zr::DataTechnology>(getName());
    // Both variants get the same picture; onChanged then shows one and hides the other.
    for (const char* icon : {"icon_notavailabled", "icon_availabled"})
        setTexture(&partNamed<engine::Sprite>(this, icon), _technology->visual.icon);
    onChanged();
}

NodeExt::Callback TechnologyItem::get_callback_by_description(const std::string& description) {
    if (description == "show_info")
        return [this](engine::RefCounted*) { showInfo(); };
    return NodeExt::get_callback_by_description(description);
}

bool TechnologyItem::isHeld() const {
    return _technology && research().technologies.contains(_technology->name);
}

void TechnologyItem::onChanged() {
    // The check of isHeld comes first, so the conditions are never asked about a null technology.
    const bool available = isHeld() && research().can_research_by_conditions(USER(), _technology);
    partNamed(this, "coming_soon").setVisible(!isHeld());
    partNamed(this, "button").setOpacity(available ? kOpaque : kDimmed);
    if (!isHeld())
        return;

    runEvent(stateEvent(available));
    if (research().is_researching(_technology))
        runEvent("on_produce");
    partNamed(this, "back_locked").setVisible(!available);
    partNamed(this, "back_availabled").setVisible(available);
    partNamed(this, "icon_notavailabled").setVisible(!available);
    partNamed(this, "icon_availabled").setVisible(available);
    showLevelDots(*this, *this, _technology);
    // Draws the progress at once, which would otherwise stay out of date until the next tick of
    // the clock.
    onChangedTime(CURRENT_TIME());
}

// Conditions come before cost: a technology whose conditions are not met is locked however much
// the player owns. Another research matters only once the resources suffice.
const char* TechnologyItem::stateEvent(bool available) const {
    if (!available)
        return "on_locked";
    if (!USER()->system_resources->has_resources(research().get_cost_next_level(_technology)))
        return "on_availabled";
    return research().has_any_researching_techonology() ? "on_has_resources_with_produce_other_technology"
                                                        : "on_has_resources";
}

void TechnologyItem::onChangedTime(int now) {
    const bool underWay = isHeld() && research().is_researching(_technology);
    partAt(this, "process").setVisible(underWay);
    if (!underWay)
        return;
    // A time below zero counts as zero, so -3 is both shown and priced as 0 seconds.
    const int left = std::max(0, research().get_research_time_left(_technology, now));
    setTextAt(this, "process/process_time", formatTimeDurationShort(left));
    setTextAt(this, "process/cost_boost", toStr(zr::ModelUser::get_cost_of_boost(left)));
    runEvent("time_changed");
}

void TechnologyItem::showInfo() {
    if (!isHeld())
        return;
    // Set before the load, so that the dialog's layout can use the name while it is read.
    xmlLoader::macros::set("item_name", getName());
    const auto dialog = xmlLoader::load_node<DialogTechnologyInfo>(xml::windowsTechnologies::DIALOG_INFO);
    dialog->setData(_technology);
    getSmartScene()->pushLayer(dialog, true);
}
