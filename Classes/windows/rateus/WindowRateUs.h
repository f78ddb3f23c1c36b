#pragma once

#include "toolkit/nodes/LayerExt.h"

namespace engine {
class Button;
class EditBox;
} // namespace engine

/// Asks for one to five stars. A good rating leads to the store's page; a poor one sends the typed review to the team.
class WindowRateUs final : public LayerExt {
public:
    /// At the fourth victory, and afterwards at every twentieth, until the player has rated.
    static bool canShow();

    bool init() override;
    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;

private:
    void setStar(int stars);
    void rate();
    void sendToSlack() const;

    engine::Node* _stars = nullptr;
    engine::Node* _review = nullptr;
    engine::EditBox* _reviewText = nullptr;
    engine::Button* _reviewButton = nullptr;
    int _rating = 0;
};
