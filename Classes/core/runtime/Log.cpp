/*
 * Filters log lines by level, prints them and keeps them in `_messages`. `error` and `info` format
 * their arguments and end in `message`, which callers with a finished text use directly. Sending
 * passes on the whole buffer and does not empty it.
 */
#include "core/runtime/Log.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/runtime/BuildSettings.h"
#include "core/runtime/Slack.h"

#include <cstdio>
#include <fstream>

const int& Log::_logLevel = BuildSettings::shared().logLevel;
std::string Log::_messages;

namespace {

constexpr std::size_t kLongestMessage = 16380;

[[gnu::format(printf, 2, 0)]] void formatMessage(Log::Level::Value level, const char* format, va_list arguments) {
    // Tested before formatting, so a dropped line costs little; `message` tests again for its
    // direct callers.
    if (!Log::accepts(level))
        return;
    std::fflush(stdout);
    // The length limit applies to formatted lines only, not to texts given straight to `message`.
    Log::message(level, engine::formatList(format, arguments).substr(0, kLongestMessage));
}

} // namespace

void Log::error(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    formatMessage(Level::error, format, arguments);
    va_end(arguments);
}

void Log::info(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    formatMessage(Level::info, format, arguments);
    va_end(arguments);
}

void Log::message(Level::Value level, const std::string& text) {
    if (!accepts(level))
        return;
    // Passed as an argument, so a percent sign in the text is not read as a format.
    engine::log("%s", text.c_str());
    _messages.append(text).push_back('\n');
}

void Log::sendLogsToSlack() {
    Slack::sendMessage(BuildSettings::shared().chatDeveloperChannel, _messages);
    Slack::sendMessage("#quarvel_review", _messages);
}

void fileLog(const std::string& text) {
    std::ofstream("log.txt", std::ios::app) << text;
}
