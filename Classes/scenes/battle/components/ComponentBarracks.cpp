/*
 * Ties a unit to the recruit events of the battle model and draws a bar over it while a recruit is
 * pending. onInit subscribes, the start handler switches _recruiting on, update then moves the bar
 * from the model's timer, and the finish or cancel handler switches it off again. The handlers
 * hear of every barracks in the battle, so they first compare the unit in the event with their
 * own.
 */
#include "scenes/battle/components/ComponentBarracks.h"

#include "core/runtime/XmlAccessors.h"
#include "scenes/battle/BattleView.h"
#include "scenes/battle/components/animation/ComponentAnimationBarracks.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/NodeLookup.h"

void ComponentBarracks::loadXml(const pugi::xml_node& element) {
    _action = get<std::string>(element, "action");
    _createUnitOffset = get<engine::Vec2>(element, "create_unit_offset");
    for (const pugi::xml_node unit : element.child("units").children())
        _availabledUnits.push_back(get<std::string>(unit, "name"));
    // _progress points into the tree that _progressView holds, so it is valid only as long as that
    // view. If the view or its "progress" node is missing, it stays null and recruits run without
    // a bar.
    _progressView = xmlLoader::load_node(element.child("progress_node").child("node"));
    if (_progressView)
        _progress = findNodeWithName<engine::ProgressTimer>(_progressView.get(), "progress");
}

void ComponentBarracks::onInit() {
    const auto battle = lockBattle();
    if (!battle)
        return;
    BattleModel& model = battle->getModelMutable();
    _whileAlive.add(model.observerRecruitStarted, this, &ComponentBarracks::onStartRecruite);
    _whileAlive.add(model.observerRecruitFinished, this, &ComponentBarracks::onFinishRecruite);
    _cancellation.add(model.observerRecruitCancelled, this, &ComponentBarracks::onBreakedRecruite);
}

void ComponentBarracks::dispatch(const ComponentEvent& event) {
    if (event.type == ComponentEvent::unit_death)
        _whileAlive.clear();
}

void ComponentBarracks::showUi() {
    if (const auto battle = lockBattle(); battle && isBuilt())
        battle->openRecruitMenu(&getUnit(), _action, _availabledUnits);
}

void ComponentBarracks::update(float /*dt*/) {
    // _recruiting becomes true only after onStartRecruite has found _progress, so both the view
    // and the timer are non-null below.
    const auto battle = _recruiting ? lockBattle() : nullptr;
    if (!battle)
        return;
    // The view joins the scene on the first update of a recruit, with its layout position serving
    // as an offset from the unit. The parent check keeps later updates from adding it again.
    if (!_progressView->getParent())
        battle->getScene()->addUiNodeInWorld(_progressView, getUnit().getPosition() + _progressView->getPosition(),
                                             false);
    const BattleModel& model = battle->getModel();
    // Progress comes from battle time, not from summed frames: with a start of 40, a duration of
    // 10 and a time of 43, the bar gets 3 out of 10.
    if (const auto timer = model._recruitTimers.find(getUnit().getID()); timer != model._recruitTimers.end())
        raiseProgress(*_progress, model.getTime() - timer->second.start, timer->second.duration);
}

void ComponentBarracks::onStartRecruite(Unit* barracks, const std::string& name) {
    if (barracks != &getUnit() || ownSide() != Side::player || !_progress)
        return;
    // Without a timer in the model there is no duration to measure against, so the bar is not
    // switched on.
    if (const auto battle = lockBattle(); !battle || !battle->getModel()._recruitTimers.contains(barracks->getID()))
        return;
    setRecruiting(true);
    const std::string image = "battle/ui/menu_select/" + name + ".png";
    if (engine::Node* icon = findNodeWithName(_progressView.get(), "icon"))
        xmlLoader::setProperty(icon, "image", image);
    xmlLoader::setProperty(_progress, "image", image);
    _progress->setPercentage(0);
}

void ComponentBarracks::onFinishRecruite(Unit* barracks, const std::string& /*name*/) {
    if (barracks != &getUnit())
        return;
    setRecruiting(false);
    if (const auto animation = barracks->findComponent<ComponentAnimationBarracks>())
        animation->runAnimationOnBuyUnit();
    if (const auto battle = lockBattle())
        showInWorld(*battle->getScene(), xml::scenesBattleUiMenuUnit::STEAM,
                    barracks->getPosition() + _createUnitOffset);
}

void ComponentBarracks::onBreakedRecruite(Unit* barracks) {
    if (barracks == &getUnit())
        setRecruiting(false);
}

void ComponentBarracks::setRecruiting(bool recruiting) {
    _recruiting = recruiting;
    if (_progressView)
        _progressView->setVisible(recruiting);
}
