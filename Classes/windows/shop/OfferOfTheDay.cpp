/*
 * Picks the shop's offer of the day and remembers it in the user settings under two keys, the
 * product's name and the time it was chosen. select returns the stored offer while it is valid and
 * otherwise moves on and stores the successor, so calling it can change the settings. secondsLeft
 * depends on the time that select wrote.
 */
#include "windows/shop/OfferOfTheDay.h"

#include "app/client/Model.h"
#include "core/device/UserData.h"
#include "model/DataStorage.h"

namespace offerOfTheDay {

namespace {

constexpr const char* kNameKey = "of_name";
constexpr const char* kTimeKey = "of_time";
constexpr int kDay = 86400;

/// The first one after `previous` that is not bought. The list wraps round by its first entry only.
const zr::DataShopProduct* nextAfter(std::string previous) {
    std::vector<const zr::DataShopProduct*> candidates = zr::game_params().shop_offers;
    if (!candidates.empty())
        candidates.push_back(candidates.front());
    // The purchase test comes before the name is cleared, so the previous offer is passed over at
    // its first place. With offers A, B, C and previous A, the walk is A, B, C, A: B is taken if
    // not bought, then C, then A again.
    for (const zr::DataShopProduct* candidate : candidates) {
        if (previous.empty() && !USER()->has_purchased(candidate->name))
            return candidate;
        if (candidate->name == previous)
            previous.clear();
    }
    return nullptr;
}

} // namespace

const zr::DataShopProduct* select(int now) {
    UserData& settings = UserData::shared();
    const std::string stored = settings.get(kNameKey);
    const auto& products = zr::DataStorage::shared().shop_products;
    // contains comes first because at would throw for a name that is no longer among the products,
    // or when nothing has been stored.
    if (products.contains(stored) && secondsLeft(now) > 0 && !USER()->has_purchased(stored))
        return &products.at(stored);

    const zr::DataShopProduct* next = nextAfter(stored);
    // With no successor the settings stay as they were. With one, the name and time are written
    // together, which starts a new day from now.
    if (next) {
        settings.write(kNameKey, next->name);
        settings.write(kTimeKey, now);
    }
    return next;
}

int secondsLeft(int now) {
    // An offer chosen at 1000 has 82800 seconds left at 4600. The result turns negative once the
    // day is over, so callers that show it must clamp it.
    return UserData::shared().get<int>(kTimeKey) - now + kDay;
}

} // namespace offerOfTheDay
