/*
 * Opens the unit viewer over a battle that exists only on this device. init() loads the layout,
 * takes the viewer's stage as the world and then gives the viewer a controller whose area has been
 * loaded and emptied again. World objects and interface nodes alike become children of that stage.
 */
#include "scenes/battle/developer/EditorScene.h"

#include "app/client/Model.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/UnitParametersCache.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/developer/EditorUnits.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/RequiredParts.h"

namespace {

/// The controller of a battle that nobody else hears of.
class EditorController final : public BattleController {
public:
    using BattleController::BattleController;

    // Commands end here, so nothing that the viewer does is passed on.
    void send(bool /*own*/, const IntrusivePtr<zr::GameplayCommand>& /*command*/) override {}
};

/// The training camp with nobody in it.
std::shared_ptr<BattleController> setUpEmptyBattle(BattleView& view) {
    // The player stands in as the opponent too, so that both sides have a user when the area is
    // loaded.
    MODEL().setOpponent(USER());
    UnitParametersCache::shared().buildCache();
    const auto area = make_intrusive<zr::AreaConfiguration>();
    area->master = true;
    area->left_side = toStr(Side::player);
    area->right_side = toStr(Side::opponent);

    const auto controller = std::make_shared<EditorController>(std::make_shared<BattleModel>());
    controller->setScene(&view);
    controller->loadArea(area);
    // Takes away what loadArea() has put on the field.
    controller->clear();
    return controller;
}

} // namespace

bool EditorScene::init() {
    if (!SmartScene::init())
        return false;
    load(xml::coreDevEditor::SCENE);
    auto* viewer = &partNamed<EditorUnits>(this, "editor_units");
    // Must be set before the controller is made: the battle gets this scene as its view, and
    // addObjectToWorld() goes straight to the stage.
    _stage = viewer->getStage();
    addToMainStack(viewer);
    viewer->setController(setUpEmptyBattle(*this));
    return true;
}

void EditorScene::addObjectToWorld(const NodePtr& node, int zOffset) {
    changeZ(node.get(), zOffset);
    _stage->addChild(node);
}

void EditorScene::addUiNodeInWorld(const NodePtr& node, engine::Vec2 point, bool /*keepScale*/) {
    node->setPosition(point);
    addObjectToWorld(node, 0);
}

// The anchor's position is read once; the node does not follow the anchor afterwards.
void EditorScene::addUiNodeInWorld(const NodePtr& node, engine::Node* anchor, bool keepScale) {
    addUiNodeInWorld(node, anchor->getPosition(), keepScale);
}
