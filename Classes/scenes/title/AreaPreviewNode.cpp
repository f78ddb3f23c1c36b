/*
 * Fills an area's page with its icon, its lock state and a node for each unit in the area's
 * record, and does so again when the rating changes.
 */
#include "scenes/title/AreaPreviewNode.h"

#include "app/client/Model.h"
#include "model/DataStorage.h"
#include "scenes/title/AreaNewUnitNode.h"
#include "scenes/title/TitleScene.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/properties/Properties.h"
#include "windows/common/Parts.h"

void AreaPreviewNode::setIndex(int area) {
    _area = area;
    // Rating changes lead back into this method, so the check keeps it from subscribing twice.
    if (!MODEL().observerRatingChanged.contains(this))
        _subscriptions.add(MODEL().observerRatingChanged, this, &AreaPreviewNode::onChangedRating);

    const bool available = TitleScene::isAreaAvailabled(area);
    engine::Node& row = partAt(this, "new_units");
    // Without this a refresh would add the same units again.
    row.removeAllChildren();
    for (const zr::DataUnit* unit : zr::DataStorage::shared().get<zr::DataAreaInfo>(toStr(area))->availabled_units) {
        // Set before the load, which reads the layout with this name in it.
        xmlLoader::macros::set("unit", unit->name);
        const auto bubble = xml::scenesTitle::load_new_unit<AreaNewUnitNode>();
        ASSERT(bubble);
        row.addChild(bubble);
        bubble->setAreaIndex(area, available);
    }
    fitToChildren(row);
    xmlLoader::setProperty(&partAt(this, "icon"), xmlLoader::kShaderProgram, available ? "default" : "grayscale");
    runEvent(available ? "set_availabled" : "set_unavailabled");
}

NodeExt::Callback AreaPreviewNode::get_callback_by_description(const std::string& description) {
    // An empty description gets a callback that does nothing and is not passed to the base class.
    if (description.empty())
        return [](engine::RefCounted*) {};
    return NodeExt::get_callback_by_description(description);
}
