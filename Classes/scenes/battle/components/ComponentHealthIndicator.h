#pragma once

#include "core/runtime/Subscriptions.h"
#include "engine/render/ProgressTimer.h"
#include "scenes/battle/components/UnitComponent.h"

/// The health bar over a hurt unit, with a light bar that trails it, and the veteran's star. List it after the health.
class ComponentHealthIndicator : public UnitComponent {
public:
    void loadXml(const pugi::xml_node& element) override;
    void onInit() override;
    void dispatch(const ComponentEvent& event) override;

private:
    void onUnitDamaged();
    void onUnitHealed();
    float percent() const;

    IntrusivePtr<engine::Node> _root;
    engine::Node* _star = nullptr;
    engine::Node* _indicator = nullptr;
    /// The plain bar or the armored one, whichever the unit shows.
    engine::ProgressTimer* _progress = nullptr;
    engine::ProgressTimer* _progressLight = nullptr;
    /// After the last damage, where the next glide starts.
    float _lastPercent = 100;
    /// What the bars show or are gliding to.
    float _shownPercent = 100;
    Subscriptions _subscriptions;
};
