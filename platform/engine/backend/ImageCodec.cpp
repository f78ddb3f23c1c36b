/*
 * Converts between compressed pictures and the engine's premultiplied RGBA pixels. SDL_image
 * decodes the whole file into a surface, which is then converted and premultiplied band by band,
 * so only one band exists beside it unless the format needs a full conversion first. Decoding to a
 * whole Image is built on the same bands, and saving undoes the premultiplication on a copy.
 */
#include "engine/backend/ImageCodec.h"
#include "engine/backend/Surfaces.h"
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {

bool decodeImageInBands(std::string_view bytes, int rows, const std::function<bool(int width, int height)>& begin,
                        const std::function<void(int top, const Image& band)>& take) {
    const auto loaded = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!loaded || !begin(loaded->w, loaded->h))
        return false;

    // Palettes and colour keys need the surface's own conversion, which turns a key into transparency.
    const bool plain = !SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) && !SDL_HasColorKey(loaded.get());
    const auto converted = own(plain ? nullptr : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* source = plain ? loaded.get() : converted.get();
    if (!source)
        return false;
    Image band(source->w, std::min(rows, source->h));
    // With 600 rows and bands of 256, the bands start at 0, 256 and 512, and the last is remade
    // with 88 rows. The same buffer serves again, so `take` must copy what it wants to keep.
    for (int top = 0; top < source->h; top += band.height) {
        if (source->h - top < band.height)
            band = Image(source->w, source->h - top);
        if (SDL_ConvertPixels(band.width, band.height, source->format->format,
                              static_cast<const char*>(source->pixels) + top * source->pitch, source->pitch,
                              SDL_PIXELFORMAT_RGBA32, band.pixels.data(),
                              band.width * static_cast<int>(sizeof(Rgba))) != 0)
            return false;
        for (Rgba& pixel : band.pixels) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
            const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
            if (pixel.a != 255)
                pixel = Rgba(scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a);
        }
        take(top, band);
    }
    return true;
}

std::optional<Image> decodeImage(std::string_view bytes) {
    constexpr int kRows = 256;
    std::optional<Image> image;
    // `begin` allocates the full picture before the first band arrives. If a later conversion
    // fails, the partly filled image is dropped.
    const bool decoded = decodeImageInBands(
        bytes, kRows, [&](int width, int height) { return image.emplace(width, height), true; },
        [&](int top, const Image& band) {
            std::ranges::copy(band.pixels, image->pixels.begin() + static_cast<std::ptrdiff_t>(top) * image->width);
        });
    return decoded ? image : std::nullopt;
}

bool savePng(const Image& image, const std::string& path) {
    std::vector<Rgba> straight = image.pixels;
    for (Rgba& pixel : straight) {
        // Division cuts off the fraction, so 100 at alpha 128 becomes 199. The cap holds channels
        // that exceed their alpha, and fully transparent pixels are left alone to avoid dividing
        // by zero.
        const auto unscaled = [&](int channel) {
            return static_cast<std::uint8_t>(std::min(channel * 255 / pixel.a, 255));
        };
        if (pixel.a > 0)
            pixel = {unscaled(pixel.r), unscaled(pixel.g), unscaled(pixel.b), pixel.a};
    }
    // The surface borrows the pixels of `straight`, which must therefore outlive it.
    const auto surface =
        own(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), image.width, image.height, 32,
                                               image.width * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
