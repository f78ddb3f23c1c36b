#pragma once

#include "base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in rows from the top, with premultiplied alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Image() = default;
    Image(int width, int height, Rgba fill = {0, 0, 0, 0})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// From PNG or JPEG.
std::optional<Image> decodeImage(std::string_view bytes);
bool savePng(const Image& image, const std::string& path);

} // namespace engine
