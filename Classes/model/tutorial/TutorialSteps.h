/*
 * Holds the parameters of the tutorial steps that act on the screen, the camera or the player's
 * progress. As with the auto-play steps, `accept` picks the visitor's overload by the type of
 * `this`, and the visitor does the work. Each kind also inherits the auto-play steps of
 * TutorialAction, which its own ZR_CLASS line doesn't repeat. Several kinds form pairs, one that
 * shows or locks and one that undoes it; the undoing one has no fields and relies on what the
 * visitor remembers.
 */
#pragma once

#include "model/general/DataLocale.h"
#include "model/tutorial/IVisitorTutorialAction.h"
#include "model/tutorial/TutorialAction.h"

namespace zr {

// The tutorial steps that show, hide, lock or record something. Points and sizes are texts such as "10x20".

/// Reports the tutorial's progress.
class TutorialActionAnalitics : public TutorialAction {
public:
    std::string event;
    int value = 0;

    // Must be repeated in each kind, since the inherited version would send the step to
    // `visit(TutorialAction*)`.
    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionAnalitics, TutorialAction, event, value);
};

// Aims the camera at a fixed point; TutorialActionCenterCameraToUnit aims at a unit found by name.
class TutorialActionCenterCameraToPos : public TutorialAction {
public:
    std::string pos;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionCenterCameraToPos, TutorialAction, pos);
};

class TutorialActionCenterCameraToUnit : public TutorialAction {
public:
    // Holds a name and not a pointer, so the unit only has to exist by the time the step is
    // performed.
    std::string name_unit;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionCenterCameraToUnit, TutorialAction, name_unit);
};

/// Records a tutorial as complete.
class TutorialActionComplete : public TutorialAction {
public:
    // Given by name, so a script may complete a tutorial other than its own.
    std::string name_tutorial;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionComplete, TutorialAction, name_tutorial);
};

/// Loads a layout under a node.
class TutorialActionCreateNode : public TutorialAction {
public:
    std::string path_to_xml;
    // The node that the loaded layout is placed under.
    std::string parent_path;
    std::string pos;
    // A name for the created node, by which later steps can refer to it.
    std::string new_name;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionCreateNode, TutorialAction, path_to_xml, parent_path, pos, new_name);
};

// Carries no flag to show the element again, and no step here is its counterpart.
class TutorialActionHideUi : public TutorialAction {
public:
    std::string name_element;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionHideUi, TutorialAction, name_element);
};

// Stays in force until a TutorialActionUnHighlightUi, as the step holds no duration.
class TutorialActionHighlightUi : public TutorialAction {
public:
    std::string name_element;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionHighlightUi, TutorialAction, name_element);
};

// Names no element: it ends the highlight that is in force.
class TutorialActionUnHighlightUi : public TutorialAction {
public:
    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionUnHighlightUi, TutorialAction);
};

/// Stops the battle's unit menus from opening.
class TutorialActionLockMenuUnit : public TutorialAction {
public:
    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionLockMenuUnit, TutorialAction);
};

/// Allows move orders only into a circle.
class TutorialActionLockMovingUnits : public TutorialAction {
public:
    std::string pos;
    // At the default of 0 the circle shrinks to the point `pos`, so a usable step sets both.
    float radius = 0;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionLockMovingUnits, TutorialAction, pos, radius);
};

// Lifts the circle of TutorialActionLockMovingUnits and so allows orders everywhere again.
class TutorialActionUnlockMovingUnits : public TutorialAction {
public:
    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionUnlockMovingUnits, TutorialAction);
};

class TutorialActionLockScrollArea : public TutorialAction {
public:
    // False by default, so a step that leaves it out releases the area; locking has to be written
    // out.
    bool locked = false;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionLockScrollArea, TutorialAction, locked);
};

class TutorialActionLockTouches : public TutorialAction {
public:
    // Works like `locked` above: one kind both locks and releases, and leaving the flag out
    // releases. A script that locks touches needs a second step to give them back.
    bool lock = false;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionLockTouches, TutorialAction, lock);
};

/// Shows a hand that sweeps between two nodes.
class TutorialActionMoveHand : public TutorialAction {
public:
    // Both ends are nodes and not points, so the sweep follows the layout.
    std::string from_element;
    std::string to_element;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionMoveHand, TutorialAction, from_element, to_element);
};

// Takes away the hand of TutorialActionMoveHand.
class TutorialActionRemoveHand : public TutorialAction {
public:
    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionRemoveHand, TutorialAction);
};

class TutorialActionShowDoubleTap : public TutorialAction {
public:
    // The unit that the hint belongs to, given by name.
    std::string on_unit;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionShowDoubleTap, TutorialAction, on_unit);
};

// Takes the hint away without naming its unit.
class TutorialActionRemoveDoubleTap : public TutorialAction {
public:
    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionRemoveDoubleTap, TutorialAction);
};

class TutorialActionSetPropertyToNode : public TutorialAction {
public:
    std::string node_path;
    std::string property;
    // Text whatever the property's type is, so it has to be written in a form that the property
    // can be read from.
    std::string value;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionSetPropertyToNode, TutorialAction, node_path, property, value);
};

/// Ticks off a finished task.
class TutorialActionShowCheck : public TutorialAction {
public:
    // Refers to a localized record that the step doesn't own; null when the script names none.
    const DataLocale* text = nullptr;
    bool shadow = false;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionShowCheck, TutorialAction, text, shadow);
};

class TutorialActionShowText : public TutorialAction {
public:
    const DataLocale* text = nullptr;
    // Width before height: 650 by 200 unless the script says otherwise.
    std::string size = "650x200";
    // When false, the text stays until a TutorialActionRemoveText.
    bool auto_hide = false;
    bool shadow = false;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionShowText, TutorialAction, text, size, auto_hide, shadow);
};

// The counterpart of TutorialActionShowText, needed for a text that doesn't hide by itself.
class TutorialActionRemoveText : public TutorialAction {
public:
    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionRemoveText, TutorialAction);
};

} // namespace zr
