/*
 * Defines two answers about currencies: one carries the state after a change, the other explains a
 * gain. They are separate messages, and changing a total pushes only the first.
 */
#pragma once

#include "model/protocol/Response.h"
#include "model/resources/Resource.h"

namespace zr {

/// A currency's new total.
class ResponseResourcesChanged : public Response {
public:
    Resource resource;
    // With 100 gold, spending 30 sends 70 here, not -30.
    int count = 0;

    ZR_RESPONSE(ResponseResourcesChanged, Response, resource, count);
};

/// Where a gain came from, for the analytics.
class ResponseResourceSource : public Response {
public:
    // Values for source, which is a plain string, so nothing checks that it is one of these.
    static constexpr const char* SHOP = "shop";
    static constexpr const char* ACHIEVEMENT = "achievement";
    static constexpr const char* ADS = "ads";
    static constexpr const char* CHEST = "chest";
    static constexpr const char* FREE_CHEST = "free_chest";
    static constexpr const char* MATCH = "match";

    Resource resource;
    int count = 0;
    std::string source;
    std::string item_type;

    static IntrusivePtr<ResponseResourceSource> make(Resource resource, int count, std::string source,
                                                     std::string item);

    ZR_RESPONSE(ResponseResourceSource, Response, resource, count, source, item_type);
};

} // namespace zr
