/*
 * Passes the reports on to the Java class `GameAnalyticsImpl`. The methods keep no state: they
 * name a Java method, describe its arguments in a format text and make the call at once.
 */
#include "services/analytics/GameAnalyticsWrapper.h"

#include "services/JavaBind.h"

constexpr const char* kJavaClass = "GameAnalyticsImpl";

void GameAnalyticsWrapper::init(const std::string& buildVersion, const std::string& gameKey,
                                const std::string& secretKey) {
    JavaBind(kJavaClass, "init", "%s%s%s").call({buildVersion, gameKey, secretKey});
}

void GameAnalyticsWrapper::balanceSource(const std::string& currency, int amount, const std::string& itemType,
                                         const std::string& itemId) {
    // The format must follow the argument list in order and type: text, integer, text, text.
    JavaBind(kJavaClass, "balanceSource", "%s%d%s%s").call({currency, amount, itemType, itemId});
}

void GameAnalyticsWrapper::balanceSink(const std::string& currency, int amount, const std::string& itemType,
                                       const std::string& itemId) {
    JavaBind(kJavaClass, "balanceSink", "%s%d%s%s").call({currency, amount, itemType, itemId});
}

void GameAnalyticsWrapper::design(const std::string& event, const std::string& value) {
    // The Java method is called `designEvent`, not `design`, so the two names must be changed
    // separately.
    JavaBind(kJavaClass, "designEvent", "%s%s").call({event, value});
}
