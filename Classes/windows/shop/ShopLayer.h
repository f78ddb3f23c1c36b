/*
 * Declares the shop layer together with the state that links its steps: the items in the row, the
 * video reward that is still due, and the subscriptions. It is also the listener for its own
 * rewarded videos, so the spinner follows their start and finish.
 */
#pragma once

#include "app/client/IRewardedVideoListener.h"
#include "app/client/ModalSpinner.h"
#include "app/client/WindowRoles.h"
#include "engine/widgets/ScrollView.h"

namespace zr {
class DataShopProduct;
}

/// The shop: one scrolling row of the offer of the day, the two videos and the catalogue.
class ShopLayer final : public LayerExt, public IRewardedVideoListener, public IShopWindow {
public:
    bool init() override;
    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;

    /// To the first item whose name begins so.
    void scrollToItem(const std::string& prefix) override;
    // Works only if product names begin with the resource's own string.
    void scrollToResource(zr::Resource resource) override { scrollToItem(resource.str()); }
    void scrollToChests() { scrollToItem("chest"); }
    void playAdsVideo(const std::string& placement) override;

    void reward() override;
    void onVideoStart() override { showSpinner(); }
    void onVideoFinished() override { hideSpinner(); }

private:
    enum class VideoReward { Gems, Chest, None };

    struct Item {
        const zr::DataShopProduct* product;
        IntrusivePtr<engine::Node> node;
        // True for the offer of the day, which counts as sold out once the player has bought it.
        bool sellsOnce;
    };

    void buildProducts();
    void addProduct(const zr::DataShopProduct* product, bool sellsOnce);
    static const zr::DataShopProduct* selectOffer();
    void arrange();
    void markSoldOut();
    void purchaseNonInappProduct(const std::string& name);
    void showSpinner() { _spinner.show(*this); }
    void hideSpinner() { _spinner.hide(); }

    engine::ScrollView* _row = nullptr;
    std::vector<Item> _items;
    VideoReward _videoReward = VideoReward::None;
    ModalSpinner _spinner;
    // Kept apart from _subscriptions so that a rebuild can drop the items' clocks alone. Declared
    // after _items, it is also destroyed before them.
    Subscriptions _itemClocks;
    Subscriptions _subscriptions;
};
