/*
 * Passes layout problems to one replaceable sink, and without a sink builds no message at all.
 */
#include "toolkit/layout/Diagnostics.h"

#include "toolkit/layout/Documents.h"

#include <utility>

namespace layoutDiagnostics {

namespace {

Sink currentSink;

} // namespace

Sink setSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

bool isListening() {
    return static_cast<bool>(currentSink);
}

void report(const char* problem, const std::string& name) {
    // Outside any layout file the message starts with "(code)".
    if (currentSink)
        currentSink(xmlLoader::OpenLayout::innermostPath() + ": " + problem + " \"" + name + "\"");
}

} // namespace layoutDiagnostics
