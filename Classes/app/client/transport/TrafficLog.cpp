#include "app/client/transport/TrafficLog.h"

#include "core/runtime/Log.h"

void logTraffic(const char* heading, const std::string& xml) {
    if (!Log::accepts(Log::Level::info))
        return;
    constexpr std::string_view kAttribute = "auth_key=\"";
    std::string masked = xml;
    for (std::size_t at = masked.find(kAttribute); at != std::string::npos; at = masked.find(kAttribute, at)) {
        at += kAttribute.size();
        masked.replace(at, masked.find('"', at) - at, "***");
    }
    Log::info("%s%s", heading, masked.c_str());
}
