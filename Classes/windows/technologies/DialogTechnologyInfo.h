#pragma once

#include "core/runtime/Subscriptions.h"
#include "windows/common/DialogLayer.h"

namespace zr {
class DataTechnology;
}

/// One technology with its price and time. Its one button starts the research, finishes it for gems, or, while another
/// is running, buys the level at once.
class DialogTechnologyInfo final : public DialogLayer {
public:
    bool init() override;
    Callback get_callback_by_description(const std::string& description) override;

    void setData(const zr::DataTechnology* technology);

private:
    void onChanged(const zr::DataTechnology* technology);
    void onTimeChanged(int now);
    void showButton(bool available, std::optional<int> secondsToSkip);
    void showPrice(bool visible);
    void act();

    const zr::DataTechnology* _technology = nullptr;
    /// The frame, below which all the parts lie.
    engine::Node* _window = nullptr;
    Subscriptions _subscriptions;
};
