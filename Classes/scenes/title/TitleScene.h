#pragma once

#include "core/runtime/Subscriptions.h"
#include "toolkit/nodes/SmartScene.h"

class Notifier;

namespace engine {
class Button;
class PageView;
class Text;
} // namespace engine

namespace zr {
class DataUnit;
}

/// The main menu: the areas as pages, the fight button, the hero, and the buttons that open the windows.
class TitleScene final : public SmartScene {
public:
    static IntrusivePtr<TitleScene> create();
    /// The rating must suffice; area 1 also waits for the first tutorial.
    static bool isAreaAvailabled(int area);

    bool init() override;
    void onLoaded() override;
    void update(float dt) override;
    Callback get_callback_by_description(const std::string& description) override;

private:
    struct Badge {
        engine::Node* mark;
        bool (Notifier::*isDue)() const;
    };

    void findParts();
    void addAreaPages();
    void showAreaInfo(int area);
    void showNewAvailabledArea();
    void showNotifications();
    void onChangedSelectedHero(const zr::DataUnit* hero);
    void onLayerPoped(const LayerPtr&) override { showNotifications(); }
    void fight();

    /// Outlives the scene, so that the next one starts its pager there.
    static inline int _lastChosenArea = 0;

    // Found once, since a search by name would also look into the windows that are open.
    engine::PageView* _areas = nullptr;
    engine::Text* _areaName = nullptr;
    engine::Text* _areaRating = nullptr;
    engine::Node* _ratingLayout = nullptr;
    engine::Button* _fightButton = nullptr;
    engine::Node* _heroView = nullptr;
    std::vector<Badge> _badges;

    /// Seconds for which the area's information stays as it is, while a finger turns the pages.
    float _infoHold = 0;
    int _shownArea = 0;
    Subscriptions _subscriptions;
};
