#include "engine/backend/Surfaces.h"
#include "engine/render/Image.h"

#include <SDL_image.h>

namespace engine {

std::optional<Image> decodeImage(std::string_view bytes) {
    const auto loaded = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    const auto rgba = own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        return std::nullopt;

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const Rgba*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < image.width; ++x) {
            const Rgba pixel = row[x];
            const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
            image.at(x, y) = pixel.a == 255 ? pixel : Rgba(scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a);
        }
    }
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    std::vector<Rgba> straight = image.pixels;
    for (Rgba& pixel : straight) {
        const auto unscaled = [&](int channel) {
            return static_cast<std::uint8_t>(std::min(channel * 255 / pixel.a, 255));
        };
        if (pixel.a > 0)
            pixel = {unscaled(pixel.r), unscaled(pixel.g), unscaled(pixel.b), pixel.a};
    }
    const auto surface =
        own(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), image.width, image.height, 32,
                                               image.width * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
