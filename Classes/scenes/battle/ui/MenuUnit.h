#pragma once

#include "scenes/battle/BattleLink.h"
#include "scenes/battle/ui/MenuPlacement.h"
#include "toolkit/nodes/LayerExt.h"

#include <optional>

class Button;
class TurretSlotView;
class Unit;

/// The menu over a barracks or a turret slot: recruit, build or sell. It closes after an action, a tap elsewhere,
/// another selection or the loss of its barracks.
class MenuUnit : public LayerExt, public BattleLink {
public:
    bool init() override;
    /// Before the layout is loaded: the buttons make their callbacks of `action`.
    bool init(const std::vector<std::string>& units, const std::string& action);

    void setController(const std::shared_ptr<BattleController>& controller) override;
    void setParentUnit(Unit* barracks) { _parentUnit = barracks; }
    void setTurretSlotView(TurretSlotView* slot);

    /// From now on its buttons do nothing.
    void close();

    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;
    void visit(engine::Renderer& renderer, const engine::DrawContext& parent) override;

private:
    struct Offer {
        std::string unit;
        Button* button;
    };

    void createButtons();
    void changeButtons();
    /// Answers whether the unit belongs to this area.
    bool changeButton(const Offer& offer);

    void recruit(const std::string& unit);
    void build(const std::string& unit);
    void sell();
    void finish(const std::string& event);
    void createSteam(engine::Vec2 point);
    void onUnitDeath(Unit* unit);
    /// What the menu covers around its anchor, in its own points, with the gap that it keeps.
    engine::Rect extent() const;
    MenuRoom room(float slack) const;
    /// Glides the camera so that the building moves by `shift` on the screen, as far as the world allows.
    void bringBuildingToMenu(engine::Vec2 shift);

    std::vector<std::string> _units;
    std::vector<Offer> _offers;
    Button* _sellButton = nullptr;
    Unit* _parentUnit = nullptr;
    TurretSlotView* _slot = nullptr;
    bool _touchMoved = false;
    bool _closed = false;
    /// Since its first drawing, which measures the HUD.
    bool _placed = false;
    std::vector<engine::Rect> _bars;
    std::vector<engine::Rect> _panels;
    /// The world's point in the middle of a fixed camera before the menu moved it.
    std::optional<engine::Vec2> _cameraBefore;
};
