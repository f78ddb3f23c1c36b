/*
 * Decides whether a product is shown by testing its `conditions` against the model's user.
 */
#include "model/shop/DataShopProduct.h"

#include "model/player/ModelBase.h"

namespace zr {

bool DataShopProduct::is_shown(const ModelBase* model) const {
    return all_hold(conditions, model->user.get());
}

} // namespace zr
