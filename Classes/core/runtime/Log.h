#pragma once

#include <string>

/// The game's diagnostic lines: filtered by the build's log level, shown in the engine's log and collected for upload.
class Log {
public:
    /// A line is kept when its level is at least the threshold, so a threshold of 1 keeps info and drops errors.
    struct Level {
        enum Value { error, info };
    };

    [[gnu::format(printf, 1, 2)]] static void error(const char* format, ...);
    [[gnu::format(printf, 1, 2)]] static void info(const char* format, ...);
    static void message(Level::Value level, const std::string& text);

    /// Lets a caller skip building a costly text that would be dropped.
    static bool accepts(Level::Value level) { return level >= _logLevel; }

    /// Every kept line so far.
    static const std::string& get() { return _messages; }
    static void sendLogsToSlack();

private:
    static const int& _logLevel;
    static std::string _messages;
};

/// Appends to "log.txt" in the current folder.
void fileLog(const std::string& text);
