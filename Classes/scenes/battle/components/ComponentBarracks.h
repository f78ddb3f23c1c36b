#pragma once

#include "core/runtime/Subscriptions.h"
#include "engine/render/ProgressTimer.h"
#include "scenes/battle/components/UnitComponent.h"

/// Makes a unit a barracks: it offers its recruits and shows the player's pending one. The recruiting itself is the
/// battle controller's.
class ComponentBarracks : public UnitComponent {
public:
    /// Where recruits appear, from the barracks.
    engine::Vec2 getOffset() const { return _createUnitOffset; }
    const std::vector<std::string>& getAvailabledUnits() const { return _availabledUnits; }
    /// Opens the recruit menu of a finished barracks.
    void showUi();

    void loadXml(const pugi::xml_node& element) override;
    void onInit() override;
    void update(float dt) override;
    void dispatch(const ComponentEvent& event) override;

private:
    void onStartRecruite(Unit* barracks, const std::string& name);
    void onFinishRecruite(Unit* barracks, const std::string& name);
    void onBreakedRecruite(Unit* barracks);
    void setRecruiting(bool recruiting);

    std::string _action;
    engine::Vec2 _createUnitOffset;
    std::vector<std::string> _availabledUnits;
    IntrusivePtr<engine::Node> _progressView;
    engine::ProgressTimer* _progress = nullptr;
    bool _recruiting = false;
    Subscriptions _whileAlive;
    /// A destroyed barracks hears of its cancelled recruit only after its death.
    Subscriptions _cancellation;
};
