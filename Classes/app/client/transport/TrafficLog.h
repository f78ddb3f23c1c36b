#pragma once

#include <string>

/// Logs a message's XML after the heading, with the value of every "auth_key" masked.
void logTraffic(const char* heading, const std::string& xml);
