#pragma once

#include "toolkit/nodes/PlainNodes.h"

/// The row of chest slots. Its children are named by number, in reverse: "0" is the last slot.
class ChestsMenu final : public NodeExt_ {
public:
    void onLoaded() override;
};
