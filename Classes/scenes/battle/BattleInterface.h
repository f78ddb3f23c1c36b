#pragma once

#include "engine/input/Touch.h"
#include "scenes/battle/BattleLink.h"
#include "toolkit/nodes/LayerExt.h"
#include "toolkit/nodes/PlainNodes.h"

#include <optional>
#include <set>

namespace engine {
class Event;
}

class MoveMarkerNode;
class SelectUnitMarker;
class Unit;

/// Turns touches on the battlefield into selections and orders, and holds the widgets. A tap selects a squad, a double
/// tap all around it, and a drag from the selection orders it to move; a tap on a barracks or a free slot opens its
/// menu. It follows one finger at a time. The gestures are in BattleInterfaceGestures.cpp.
class BattleInterface : public LayerExt, public BattleLink {
public:
    /// How near a double tap, in the world, a squad must stand to be selected with the others.
    static constexpr float kDoubleTapReach = 450;

    /// Places something at a point of the world and answers whether that is done. Without `isTap` the player has
    /// dragged a squad instead.
    using CreateUnitCallback = std::function<bool(engine::Vec2 point, bool isTap)>;

    BattleInterface();
    ~BattleInterface() override;

    bool init() override;
    void setController(const std::shared_ptr<BattleController>& controller) override;

    const std::set<int>& getSelectedSquads() const { return _selectedSquads; }
    bool hasSelectedSquad() const { return !_selectedSquads.empty(); }
    /// Whether a selected unit stands at that point of the world.
    bool hasSelectedSquad(engine::Vec2 point) const;
    /// Adds it to the selection.
    void selectSquad(int squadId);
    void selectSquadsInRadius(engine::Vec2 point, float radius);
    void unselectSquads();

    void showRadius(Unit* unit);
    void hideRadius();

    /// While it is on, a tap on the field goes to the callback.
    void setCreateUnitMode(bool on, CreateUnitCallback callback = {});

    /// The tutorial's: orders to points outside the circle are dropped.
    void setAllowAreaToMoveUnits(engine::Vec2 centre, float radius) { _allowedArea = {centre, radius}; }
    void removeAllowAreaToMoveUnits() { _allowedArea.reset(); }

    Callback get_callback_by_description(const std::string& description) override;
    void update(float dt) override;
    void onExit() override;

private:
    struct TutorialAllowMoveArea {
        engine::Vec2 centre;
        float radius;
    };

    /// What is known of the finger that is followed.
    struct Gesture {
        int touchId;
        bool dragging = false;
        /// It landed on a selected unit.
        bool grabbed = false;
        /// On the screen; set while it drags the selection.
        std::optional<engine::Vec2> dragPoint;
    };

    void listenToTouches();
    bool follows(const engine::Touch& touch) const { return _gesture && _gesture->touchId == touch.getId(); }
    void onTouchesBegan(const engine::Touches& touches, engine::Event& event);
    void onTouchesMoved(const engine::Touches& touches, engine::Event& event);
    void onTouchesEnded(const engine::Touches& touches, engine::Event& event);
    void onTouchesCancelled(const engine::Touches& touches, engine::Event& event);
    void cancelGesture();

    void drawMoveOrder(engine::Vec2 point);
    void finishDrag(engine::Vec2 point);
    void finishTap(engine::Vec2 screenPoint, bool onSelection);
    void narrowSelection(engine::Vec2 point, bool doubleTap);
    bool touchUiObjects(engine::Vec2 point);
    bool pushDoubleClick(engine::Vec2 screenPoint);
    void onDoubleClick(engine::Vec2 screenPoint);
    void place(engine::Vec2 point, bool isTap);
    void scrollAtEdge(engine::Vec2 screenPoint, float dt);

    void hideSelectedRadii();
    void showForbiddenArea();
    void openSettings();
    void onUnitRemoved(Unit* unit);

    std::optional<Gesture> _gesture;
    /// The squad that the last touch on any squad picked: the move line starts from it.
    int _touchedSquad = -1;
    float _sinceLastTap = 0;
    engine::Vec2 _previousTap;

    std::set<int> _selectedSquads;
    std::vector<IntrusivePtr<SelectUnitMarker>> _selectionMarkers;
    IntrusivePtr<MoveMarkerNode> _moveMarker;
    IntrusivePtr<Unit> _radiusUnit;

    /// Empty while the create-unit mode is off.
    CreateUnitCallback _createUnit;
    IntrusivePtr<NodeExt_> _forbiddenArea;
    std::optional<TutorialAllowMoveArea> _allowedArea;
};
