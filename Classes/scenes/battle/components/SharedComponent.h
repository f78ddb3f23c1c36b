#pragma once

#include "scenes/battle/components/UnitComponent.h"

/// A component that all members of a squad hold. Each of them updates it, and it follows the first living one.
class SharedComponent : public UnitComponent {
public:
    void onParentsChanged() override;

protected:
    /// Null once the last member has left.
    Unit* leader() const { return _leader; }

private:
    Unit* _leader = nullptr;
};
