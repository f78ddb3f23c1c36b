/*
 * Hands the product, its banner and the base and derived looks to `ZR_DEFINE_CLASSES` as
 * `register_shop_records`.
 */
#include "model/framework/Definition.h"
#include "model/shop/DataShopProduct.h"

namespace zr {

ZR_DEFINE_CLASSES(register_shop_records, DataShopProduct, DataShopProductVisual, DataShopProductVisualChest,
                  DataShopProductVisualChestForAds, DataShopProductVisualIcon, DataShopProductVisualOfferPack,
                  DataShopProductVisualResources, DataVisualBanner);

} // namespace zr
