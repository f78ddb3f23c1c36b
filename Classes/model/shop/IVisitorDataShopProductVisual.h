/*
 * Lets code act on a product's look by its concrete kind: `accept` on the look calls the `visit`
 * overload for its own type. A derived look that does not override `accept` arrives as the plain
 * base kind. The looks are only declared ahead, because DataShopProductVisual.h includes this
 * header.
 */
#pragma once

#include <string>

namespace zr {

class DataShopProductVisual;
class DataShopProductVisualChest;
class DataShopProductVisualChestForAds;
class DataShopProductVisualIcon;
class DataShopProductVisualOfferPack;
class DataShopProductVisualResources;

/// Acts on each kind of a product's look.
class IVisitorDataShopProductVisual {
public:
    static constexpr const char* TYPE = "IVisitorDataShopProductVisual";

    virtual ~IVisitorDataShopProductVisual() = default;

    virtual void visit(DataShopProductVisual* visual) = 0;
    virtual void visit(DataShopProductVisualResources* visual) = 0;
    virtual void visit(DataShopProductVisualChest* visual) = 0;
    virtual void visit(DataShopProductVisualChestForAds* visual) = 0;
    virtual void visit(DataShopProductVisualOfferPack* visual) = 0;
    virtual void visit(DataShopProductVisualIcon* visual) = 0;

    virtual std::string get_type() const { return TYPE; }
};

} // namespace zr
