#pragma once

#include "toolkit/nodes/PlainNodes.h"

namespace engine {
class PageView;
}

/// The banners of the shop's offers, turning by themselves. Each opens the shop at its product.
class WidgetBannerOffers final : public NodeExt_ {
public:
    bool init() override;
    void onLoaded() override;
    void update(float dt) override;
    Callback get_callback_by_description(const std::string& description) override;

private:
    void build();

    engine::PageView* _offers = nullptr;
    float _sinceTurn = 0;
};
