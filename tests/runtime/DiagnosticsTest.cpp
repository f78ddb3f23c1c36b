/*
 * Checks the text that the runtime's diagnostics and URL helpers produce: the assertion message,
 * the stored log, percent-encoding and the chat request. The log level, the chat address, the
 * transport and the token variable belong to the whole process, so a test that changes them acts
 * on state that other tests can see.
 */
#include "core/runtime/BuildSettings.h"
#include "core/runtime/Exception.h"
#include "core/runtime/Log.h"
#include "core/runtime/Slack.h"
#include "core/runtime/Url.h"
#include "support/base/CapturedLog.h"

#include <gmock/gmock.h>

namespace {

TEST(Assertion, ThrowsWithTheConditionAndItsPlace) {
    const auto select = [](int squadId) { ASSERT(squadId > 0); };
    EXPECT_THAT([&] { select(0); },
                testing::ThrowsMessage<Exception>(testing::StartsWith("squadId > 0\nCall Stack:\nNo\nFILE: ")));
}

TEST(Log, KeepsWhatReachesTheThresholdAndCutsLongLines) {
    const support::CapturedLog shown;
    const std::string before = Log::get();
    Log::info("dropped");
    // At level 1 the info line passes while the error line is dropped; at the shipped level the
    // first info line was dropped too.
    const int shipped = std::exchange(BuildSettings::shared().logLevel, 1);
    Log::error("dropped too");
    Log::info("%s", std::string(20000, 'x').c_str());
    BuildSettings::shared().logLevel = shipped;
    EXPECT_EQ(shown.text(), std::string(16380, 'x').append("\n"));
    EXPECT_EQ(Log::get(), before + shown.text());
}

TEST(Url, AValueCannotAddFieldsThoughAnAddressKeepsItsOwn) {
    EXPECT_EQ(urlencode("a/b?c=d&e #\xE9"), "a/b?c=d&e%20%23%e9");
    EXPECT_EQ(urlencodeValue("a?b=c&d"), "a%3fb%3dc%26d");
    // A plus sign is not turned into a space, and broken escapes stay as they are: "%zz" is not
    // hexadecimal and "%4" lacks its second digit.
    EXPECT_EQ(urldecode("%20+%zz%4"), " +%zz%4");
}

TEST(Slack, SendsNothingWithoutAToken) {
    std::vector<std::string> sent;
    Slack::setTransport([&](const std::string& address, int) { sent.push_back(address); }, "android");
    BuildSettings::shared().chatAddress = "https://chat.invalid";
    unsetenv("OSTRAVANE_CHAT_TOKEN");
    Log::sendLogsToSlack();
    setenv("OSTRAVANE_CHAT_TOKEN", "t", 1);
    // The recorder expects exactly one address, so the earlier call without a token must leave
    // nothing behind.
    Slack::sendMessage("#quarvel_review", "a&b");
    Slack::setTransport({}, "");
    EXPECT_THAT(sent, testing::ElementsAre("https://chat.invalid/api/chat.postMessage?token=t&channel=%23quarvel_review"
                                           "&as_user=false&username=android&pretty=1&text=a%26b"));
}

} // namespace
