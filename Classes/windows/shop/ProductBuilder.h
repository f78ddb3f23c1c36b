#pragma once

#include "engine/scene/Node.h"
#include "model/rewards/IVisitorDataReward.h"
#include "model/shop/DataShopProduct.h"

#include <functional>
#include <optional>

/// Builds one product's item: its look picks the layout and sets its macros, and an offer's rewards fill its lines.
class ProductBuilder final : private zr::IVisitorDataShopProductVisual, private zr::IVisitorDataReward {
public:
    void build(const zr::DataShopProduct* product);

    /// Named after the product. Empty for a look that has no item, or whose first reward does not fit it.
    const IntrusivePtr<engine::Node>& getResult() const { return _result; }
    /// An offer's, to be told the time; it must not outlive the item.
    std::function<void(int now)> getUpdateFunc() const { return _update; }

private:
    void visit(zr::DataShopProductVisual*) override {}
    void visit(zr::DataShopProductVisualIcon*) override {}
    void visit(zr::DataShopProductVisualResources* visual) override;
    void visit(zr::DataShopProductVisualChest* visual) override;
    void visit(zr::DataShopProductVisualChestForAds* visual) override;
    void visit(zr::DataShopProductVisualOfferPack* visual) override;

    void visit(zr::DataRewardScore* reward) override;
    void visit(zr::DataRewardAbility* reward) override;
    void visit(zr::DataRewardChest* reward) override;
    void visit(zr::DataRewardNoAds* reward) override;
    void visit(zr::DataRewardDoubleScore* reward) override;
    void visit(zr::DataReward*) override {}
    void visit(zr::DataRewardByRating*) override {}
    void visit(zr::DataRewardUnitCards*) override {}
    void visit(zr::DataRewardUnitsWithLevel*) override {}
    void visit(zr::RewardAcceptor*) override {}

    void buildChestProduct(const std::string& layout, const std::string& callback);
    void load(const std::string& layout, const std::string& callback);
    std::string purchaseWord() const { return "purchase:" + _product->name; }
    /// An empty icon leaves the layout's own.
    void showReward(const std::string& icon, const std::string& name, std::optional<int> count = std::nullopt);

    const zr::DataShopProduct* _product = nullptr;
    IntrusivePtr<engine::Node> _result;
    int _rewardCount = 0;
    std::function<void(int)> _update;
};
