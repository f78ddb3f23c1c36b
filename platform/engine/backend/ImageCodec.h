#pragma once

#include "engine/render/Image.h"

#include <functional>

namespace engine {

/// Decodes a PNG or JPEG and hands it on a band of `rows` rows at a time, premultiplied, from the top, so that a
/// device which keeps its own copy never holds the whole picture twice. `begin` learns the size and may refuse it.
bool decodeImageInBands(std::string_view bytes, int rows, const std::function<bool(int width, int height)>& begin,
                        const std::function<void(int top, const Image& band)>& take);

} // namespace engine
