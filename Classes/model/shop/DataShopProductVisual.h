#pragma once

#include "model/general/DataLocale.h"
#include "model/shop/IVisitorDataShopProductVisual.h"

namespace zr {

/// A product's look. Its kind decides which item the shop builds; this base gets none.
class DataShopProductVisual : public Object {
public:
    std::string icon;

    virtual void accept(IVisitorDataShopProductVisual* visitor) { visitor->visit(this); }

    ZR_CLASS(DataShopProductVisual, Object, icon);
};

/// A pack of a currency.
class DataShopProductVisualResources : public DataShopProductVisual {
public:
    const DataLocale* locale_title = nullptr;

    void accept(IVisitorDataShopProductVisual* visitor) override { visitor->visit(this); }

    ZR_CLASS(DataShopProductVisualResources, DataShopProductVisual, locale_title);
};

class DataShopProductVisualChest : public DataShopProductVisual {
public:
    void accept(IVisitorDataShopProductVisual* visitor) override { visitor->visit(this); }

    ZR_CLASS(DataShopProductVisualChest, DataShopProductVisual);
};

class DataShopProductVisualChestForAds : public DataShopProductVisual {
public:
    void accept(IVisitorDataShopProductVisual* visitor) override { visitor->visit(this); }

    ZR_CLASS(DataShopProductVisualChestForAds, DataShopProductVisual);
};

/// An offer that lists all its rewards.
class DataShopProductVisualOfferPack : public DataShopProductVisual {
public:
    const DataLocale* locale_title = nullptr;
    const DataLocale* locale_text = nullptr;
    /// Empty for the shop's standard item.
    std::string path_to_custom_xml;
    /// Six hexadecimal digits; empty for the standard colour.
    std::string text_color_major;

    void accept(IVisitorDataShopProductVisual* visitor) override { visitor->visit(this); }

    ZR_CLASS(DataShopProductVisualOfferPack, DataShopProductVisual, locale_title, locale_text, path_to_custom_xml,
             text_color_major);
};

class DataShopProductVisualIcon : public DataShopProductVisual {
public:
    const DataLocale* locale_title = nullptr;

    void accept(IVisitorDataShopProductVisual* visitor) override { visitor->visit(this); }

    ZR_CLASS(DataShopProductVisualIcon, DataShopProductVisual, locale_title);
};

} // namespace zr
