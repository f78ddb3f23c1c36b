#pragma once

#include "model/conditions/Condition.h"
#include "model/rewards/DataReward.h"
#include "model/shop/DataShopProductVisual.h"

namespace zr {

class ModelBase;

/// A product's page among the title scene's banners.
class DataVisualBanner : public Object {
public:
    std::string path_to_xml;

    ZR_CLASS(DataVisualBanner, Object, path_to_xml);
};

/// One thing that the shop offers, for gems or for a watched video.
class DataShopProduct : public Object {
public:
    std::string name;
    bool rewarded_video = false;
    int cost_in_gems = 0;
    /// The shop's item shows the first.
    Rewards rewards;
    IntrusivePtr<DataShopProductVisual> visual;
    IntrusivePtr<DataVisualBanner> banner;
    Conditions conditions;

    bool is_shown(const ModelBase* model) const;

    ZR_CLASS(DataShopProduct, Object, name, rewarded_video, cost_in_gems, rewards, visual, banner, conditions);
};

} // namespace zr
