/*
 * Swaps the engine's log sink for one that gathers each line in a string, and hands the former
 * sink back on destruction.
 */
#pragma once

#include "base/Log.h"

#include <string>
#include <utility>

namespace support {

/// Collects the engine's log while it lives.
class CapturedLog {
public:
    CapturedLog() : _previous(engine::setLogSink([this](const std::string& line) { _text += line + '\n'; })) {}
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    // Nested captures must end in reverse order, since each restores the sink that it found.
    ~CapturedLog() { engine::setLogSink(std::move(_previous)); }

    const std::string& text() const { return _text; }

private:
    std::string _text;
    engine::LogSink _previous;
};

} // namespace support
