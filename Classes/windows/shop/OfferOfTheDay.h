#pragma once

namespace zr {
class DataShopProduct;
}

/// The shop shows one of its offers for a day, or until it is bought, and then the next. The choice is a setting.
namespace offerOfTheDay {

/// Null when the rotation finds none that is not bought.
const zr::DataShopProduct* select(int now);

int secondsLeft(int now);

} // namespace offerOfTheDay
