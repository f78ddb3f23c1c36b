#pragma once

#include <functional>
#include <string>

/// The loader says nothing about a layout's mistakes in the game. A test that wants to hear of them sets a sink.
namespace layoutDiagnostics {

using Sink = std::function<void(const std::string& message)>;

/// Returns the sink that was set.
Sink setSink(Sink sink);
bool isListening();

/// "<file being loaded>: <problem> "<name>"".
void report(const char* problem, const std::string& name);

} // namespace layoutDiagnostics
