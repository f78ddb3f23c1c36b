/*
 * Runs the main menu. Loading the layout in init leads to onLoaded, which finds the parts, fills
 * the pager and shows the first state. After that, update refreshes the area's information and the
 * notification marks, while observers refresh the marks and the hero's picture on changes. The
 * fight button starts a battle for _shownArea, the area whose information is on display.
 */
#include "scenes/title/TitleScene.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/TutorialProgress.h"
#include "engine/app/Scheduler.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Autorelease.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "model/DataStorage.h"
#include "scenes/title/AreaPreviewNode.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/properties/Images.h"
#include "windows/common/Notifier.h"
#include "windows/common/Parts.h"
#include "windows/rateus/WindowRateUs.h"

namespace {

constexpr float kInfoHoldSeconds = 0.2f;
constexpr float kRateUsDelay = 0.1f;

// Each row pairs a button's node name with the Notifier check that decides its mark, so a new mark
// needs a row here and a notification node under the button in the layout.
constexpr std::pair<const char*, bool (Notifier::*)() const> kBadgedButtons[] = {
    {"hero_view", &Notifier::hasHeroNotification},
    {"bt_ammo", &Notifier::hasAbilityNotification},
    {"bt_achievements", &Notifier::hasAchievementsNotification},
    {"bt_technologies", &Notifier::hasTechnologyNotification},
    {"bt_shop", &Notifier::hasStoreNotification},
    {"bt_friends", &Notifier::hasFriendlyBattleRequest},
};

const zr::DataAreaInfo& areaInfo(int area) {
    return *zr::DataStorage::shared().get<zr::DataAreaInfo>(toStr(area));
}

int areaCount() {
    return static_cast<int>(zr::DataStorage::shared().area_infoes.size());
}

} // namespace

IntrusivePtr<TitleScene> TitleScene::create() {
    return engine::make<TitleScene>();
}

bool TitleScene::isAreaAvailabled(int area) {
    return USER()->get_rating() >= areaInfo(area).rating_to_inlock &&
           (area != 1 || TutorialProgress::isComplete(TutorialProgress::kDefault));
}

bool TitleScene::init() {
    if (!SmartScene::init())
        return false;
    // Set before the load, since the layout is read with the macros of that moment.
    xmlLoader::macros::set("tutorial_skip_visible", toStr(!TutorialProgress::isComplete(TutorialProgress::kDefault)));
    load(xml::scenesTitle::SCENE);
    scheduleUpdate();
    if (auto* layer = getNodeByPath<engine::Layer>(this, "title_layer"))
        addToMainStack(layer);

    Model& model = MODEL();
    _subscriptions.add(model.observerSelectedHeroChanged, this, &TitleScene::onChangedSelectedHero);
    _subscriptions.add(model.observerUnitChanged, this, [this](const zr::DataUnit*) { showNotifications(); });
    for (auto* change : {&model.observerAbilityChanged, &model.observerResourcesChanged, &model.observerStatus})
        _subscriptions.add(*change, this, &TitleScene::showNotifications);
    // The observer reports later changes, so the current hero is shown here. It must follow the
    // load, during which _heroView is found.
    onChangedSelectedHero(USER()->selected_hero);

    if (WindowRateUs::canShow())
        schedule("rate_us", engine::Timing::once(kRateUsDelay),
                 [](float) { BaseController::shared().openWindowRateUs(); });
    return true;
}

void TitleScene::onLoaded() {
    NodeExt::onLoaded();
    findParts();
    // Each touch phase restarts the hold, so the information changes 0.2 seconds after the last
    // one at the earliest.
    _areas->setTouchCallback([this](engine::RefCounted*, engine::TouchPhase) { _infoHold = kInfoHoldSeconds; });
    // The pages must exist before the pager is scrolled, and the scrolling must come before the
    // current page's index is read.
    addAreaPages();
    showNewAvailabledArea();
    showAreaInfo(_areas->getCurrentPageIndex());
    showNotifications();
}

void TitleScene::findParts() {
    _areas = &partNamed<engine::PageView>(this, "areas");
    _areaName = &partNamed<engine::Text>(this, "area_name");
    _areaRating = &partNamed<engine::Text>(this, "rating");
    _ratingLayout = &partNamed(this, "rating_layout");
    _fightButton = &partNamed<engine::Button>(this, "button_fight");
    _heroView = &partNamed(this, "hero_view");
    for (const auto& [button, isDue] : kBadgedButtons) {
        if (engine::Node* mark = getNodeByPath(findNodeWithName(this, button), "notification"))
            _badges.push_back({mark, isDue});
    }
}

// By number, not by the records' names: a page's index is its area.
void TitleScene::addAreaPages() {
    for (int area = 0; area < areaCount(); ++area) {
        xmlLoader::macros::set("index", toStr(area));
        const auto page = xml::scenesTitle::load_area<AreaPreviewNode>();
        ASSERT(page);
        page->setIndex(area);
        _areas->addPage(page);
    }
}

void TitleScene::update(float dt) {
    _infoHold -= dt;
    showAreaInfo(_areas->getCurrentPageIndex());
    showNotifications();
}

NodeExt::Callback TitleScene::get_callback_by_description(const std::string& description) {
    if (description == "push_battle")
        return [this](engine::RefCounted*) { fight(); };
    return NodeExt::get_callback_by_description(description);
}

void TitleScene::showAreaInfo(int area) {
    // _shownArea is held along with the texts, so a fight started while a page turns is for the
    // area still displayed.
    if (_infoHold > 0)
        return;
    _shownArea = area;
    const zr::DataAreaInfo& info = areaInfo(area);
    _areaName->setString(info.visual.locale_name->value);
    _areaRating->setString(toStr(info.rating_to_inlock));
    fitToChildren(*_ratingLayout);
    // Enabled where the next area is still locked: with 0 to 2 open and 3 locked, page 2 has it
    // and pages 0 and 1 do not. The last area is recognised first, as it has no next record to
    // look up.
    _fightButton->setEnabled(isAreaAvailabled(area) && (area + 1 == areaCount() || !isAreaAvailabled(area + 1)));
}

void TitleScene::showNewAvailabledArea() {
    // With five areas and the top two locked, the search goes from 4 down to 2. Area 0 is the
    // fallback and is not tested.
    int highest = areaCount() - 1;
    while (highest > 0 && !isAreaAvailabled(highest))
        --highest;
    _areas->scrollToPage(_lastChosenArea, 0);
    _areas->scrollToPage(highest, 0);
}

void TitleScene::showNotifications() {
    for (const Badge& badge : _badges)
        badge.mark->setVisible((Notifier::shared().*badge.isDue)());
}

void TitleScene::onChangedSelectedHero(const zr::DataUnit* hero) {
    auto& icon = partNamed<engine::Sprite>(_heroView, "icon");
    // Without a size of its own the sprite takes the new picture's.
    icon.setContentSize({});
    setTexture(&icon, hero->visual.icon_heroroom);
}

void TitleScene::fight() {
    _lastChosenArea = _shownArea;
    // Area 0 is the training camp and needs no search for an opponent.
    if (_shownArea < 1)
        BaseController::shared().runTrainingCamp();
    else
        BaseController::shared().runSearchOpponentScene(_shownArea, true, false, false);
}
