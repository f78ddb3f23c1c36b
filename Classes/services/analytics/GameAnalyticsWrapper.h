/*
 * Offers static calls that hold no state and take all they need as arguments. `balanceSource` and
 * `balanceSink` share one argument list, so the choice of method alone tells income from spending.
 */
#pragma once

#include <string>

/// Reports currency earned and spent, and design events, to the game-analytics service.
class GameAnalyticsWrapper {
public:
    // Values for the `itemType` argument. That argument is a plain string, so the compiler does
    // not catch other spellings.
    struct ItemType {
        static constexpr const char* speedup = "speed_up";
        static constexpr const char* unit_upgrade = "unit_upgrade";
        static constexpr const char* hero_reset = "hero_reset";
        static constexpr const char* purchase = "purchase";
        static constexpr const char* unlock = "unlock";
        static constexpr const char* technology = "technology";
        static constexpr const char* ability = "ability";
    };

    static void init(const std::string& buildVersion, const std::string& gameKey, const std::string& secretKey);
    static void balanceSource(const std::string& currency, int amount, const std::string& itemType,
                              const std::string& itemId);
    static void balanceSink(const std::string& currency, int amount, const std::string& itemType,
                            const std::string& itemId);
    static void design(const std::string& event, const std::string& value);
    // The placement is sent as the value, not as part of the event name: "shop" gives
    // `design("ads", "shop")`.
    static void adsViewed(const std::string& placement) { design("ads", placement); }
};
