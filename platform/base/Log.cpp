/*
 * Formats each line on the calling thread, then passes it to the sink or to standard error.
 */
#include "base/Log.h"

#include "base/Format.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex sinkMutex;
LogSink currentSink;

} // namespace

void log(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);

    // Held while the sink runs, so lines arrive one at a time, and a sink must not call log or
    // setLogSink itself.
    const std::scoped_lock lock(sinkMutex);
    if (currentSink)
        currentSink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

LogSink setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

} // namespace engine
