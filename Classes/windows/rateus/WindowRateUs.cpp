/*
 * Decides when to ask for a rating and where the answer goes: a high one opens the store page, a
 * low one is sent to Slack with the typed text. UserData holds the flags "rate_showed" and
 * "rated", which canShow() reads. setStar() comes before rate(), as it stores the rating and
 * enables the review button.
 */
#include "windows/rateus/WindowRateUs.h"

#include "base/Format.h"
#include "core/device/AppHelper.h"
#include "core/device/UserData.h"
#include "core/runtime/Slack.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "windows/common/Parts.h"

constexpr int kStars = 5;
constexpr int kLowestGoodRating = 4;
constexpr int kFirstOfferAtVictory = 4;
constexpr int kVictoriesBetweenOffers = 20;

bool WindowRateUs::canShow() {
    const UserData& settings = UserData::shared();
    if (settings.get<bool>("rated"))
        return false;
    const int victories = settings.get<int>("victories");
    if (!settings.get<bool>("rate_showed"))
        return victories == kFirstOfferAtVictory;
    // After the first offer at 4 victories, the next come at 20, 40, 60 and so on until a rating
    // is given. Zero is excluded because 0 % 20 is 0 as well.
    return victories > 0 && victories % kVictoriesBetweenOffers == 0;
}

bool WindowRateUs::init() {
    if (!LayerExt::init())
        return false;
    // Written on opening, so closing the window without an answer also moves canShow() on to the
    // later schedule.
    UserData::shared().write("rate_showed", true);
    return true;
}

void WindowRateUs::onLoaded() {
    LayerExt::onLoaded();
    _stars = &partNamed(this, "stars");
    _review = &partNamed(this, "review");
    _reviewText = &partNamed<engine::EditBox>(this, "review_text");
    _reviewButton = &partNamed<engine::Button>(this, "button_review");
}

NodeExt::Callback WindowRateUs::get_callback_by_description(const std::string& description) {
    constexpr std::string_view kStar = "star_";
    if (description.starts_with(kStar))
        return [this, stars = strTo<int>(description.substr(kStar.size()))](engine::RefCounted*) { setStar(stars); };
    if (description == "rate")
        return [this](engine::RefCounted*) { rate(); };
    return LayerExt::get_callback_by_description(description);
}

void WindowRateUs::setStar(int stars) {
    // A rating of 3 lights stars 1 to 3 and turns 4 and 5 off.
    for (int star = 1; star <= kStars; ++star)
        partAt(_stars, toStr(star) + "/star").setVisible(star <= stars);
    // The text box is shown for fewer than 4 stars, the ratings whose text rate() sends.
    _review->setVisible(stars < kLowestGoodRating);
    _rating = stars;
    _reviewButton->setEnabled(true);
}

void WindowRateUs::rate() {
    if (_rating >= kLowestGoodRating)
        AppHelper::openStorePage();
    else
        sendToSlack();
    // Set on both routes, after which canShow() returns false.
    UserData::shared().write("rated", true);
    disappearance();
}

void WindowRateUs::sendToSlack() const {
    Slack::sendMessage("quarvel_review",
                       engine::format("Platform: %s rating: %d UserID: %d, msg: %s",
                                      AppHelper::getPlatformName().c_str(), _rating, AppHelper::getUserId(),
                                      _reviewText->field().getString().c_str()));
}
