#pragma once

#include "model/protocol/Request.h"

namespace zr {

class DataShopProduct;

/// Buys a product for gems. Only a server answers this.
class RequestPurchaseNonInappProduct : public Request {
public:
    const DataShopProduct* data = nullptr;

    ZR_REQUEST(RequestPurchaseNonInappProduct, Request, data);
};

/// Only a server answers this.
class RequestAddGemsForRewardedVideo : public Request {
public:
    ZR_REQUEST(RequestAddGemsForRewardedVideo, Request);
};

/// A video was counted at `time`, and its timer starts again.
class ResponseRewardedVideoResult : public Response {
public:
    int amount = 0;
    int time = 0;
    UserTimers timer;

    ZR_RESPONSE(ResponseRewardedVideoResult, Response, amount, time, timer);
};

/// What the player got, with every draw made. The chest is "empty" when they came from none.
class ResponseRewards : public Response {
public:
    const DataChest* chest_data = nullptr;
    Rewards rewards;

    ZR_RESPONSE(ResponseRewards, Response, chest_data, rewards);
};

class ResponseChangedNoAds : public Response {
public:
    bool value = false;

    ZR_RESPONSE(ResponseChangedNoAds, Response, value);
};

} // namespace zr
