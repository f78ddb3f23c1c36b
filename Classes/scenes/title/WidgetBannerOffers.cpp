/*
 * Fills a page view with the banners of the shop products that may be shown, then turns its pages
 * on a timer. Loading the layout finds the page view and has the pages built; after that the frame
 * updates add up time and scroll.
 */
#include "scenes/title/WidgetBannerOffers.h"

#include "app/client/Model.h"
#include "engine/widgets/PageView.h"
#include "model/DataStorage.h"
#include "toolkit/layout/xmlLoader.h"
#include "windows/common/Parts.h"

constexpr float kSecondsBetweenTurns = 5;
constexpr float kTurnSeconds = 1;

bool WidgetBannerOffers::init() {
    scheduleUpdate();
    return NodeExt_::init();
}

void WidgetBannerOffers::onLoaded() {
    NodeExt::onLoaded();
    auto* offers = &partNamed<engine::PageView>(this, "offers");
    // A repeated load that finds the same page view keeps its pages.
    if (std::exchange(_offers, offers) != offers)
        build();
}

void WidgetBannerOffers::build() {
    _offers->removeAllPages();
    for (const zr::DataShopProduct* product : zr::game_params().shop_products) {
        if (!product->banner || !product->is_shown(&MODEL()))
            continue;
        // Set before the load, so that this page's xml gets its own product: for a product named
        // "pack" the callback is "open_shop:pack".
        xmlLoader::macros::set("callback", "open_shop:" + product->name);
        if (const auto page = xmlLoader::load_node<engine::Widget>(product->banner->path_to_xml))
            _offers->addPage(page);
    }
}

void WidgetBannerOffers::update(float dt) {
    _sinceTurn += dt;
    if (_sinceTurn < kSecondsBetweenTurns)
        return;
    // Subtracting keeps the excess: at 5.25 seconds, 0.25 already counts towards the next turn.
    _sinceTurn -= kSecondsBetweenTurns;
    // The remainder wraps to the start, so with three pages index 2 leads to (2 + 1) % 3 = 0. The
    // check keeps an empty view from dividing by zero.
    if (_offers->getPageCount() > 0)
        _offers->scrollToPage((_offers->getCurrentPageIndex() + 1) % _offers->getPageCount(), kTurnSeconds);
}

NodeExt::Callback WidgetBannerOffers::get_callback_by_description(const std::string& description) {
    // An empty description gets a callback that does nothing and does not reach the base class.
    if (description.empty())
        return [](engine::RefCounted*) {};
    return NodeExt::get_callback_by_description(description);
}
