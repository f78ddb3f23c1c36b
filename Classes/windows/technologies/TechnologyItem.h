#pragma once

#include "core/runtime/Subscriptions.h"
#include "engine/widgets/Layout.h"
#include "toolkit/nodes/NodeExt.h"

namespace zr {
class DataTechnology;
}

/// One node of the research tree, for the technology that it is named after.
class TechnologyItem final : public Extended<engine::Layout> {
public:
    bool init() override;
    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;

private:
    /// False for a technology that came into the game after the player did.
    bool isHeld() const;
    void onChanged();
    void onChangedTime(int now);
    const char* stateEvent(bool available) const;
    void showInfo();

    const zr::DataTechnology* _technology = nullptr;
    Subscriptions _subscriptions;
};
