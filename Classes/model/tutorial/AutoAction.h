#pragma once

#include "model/framework/Object.h"

namespace zr {

class IVisitorAutoAction;

/// Something that a script does in the player's place during an unattended run; the kinds are in AutoActionKinds.h.
class AutoAction : public Object {
public:
    virtual void accept(IVisitorAutoAction* visitor);

    ZR_CLASS(AutoAction, Object);
};

} // namespace zr
