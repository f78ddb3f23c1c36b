/*
 * Stands in for a graphics device by handing out textures that carry only a size. Loading takes
 * the size from a PNG's header where it can and decodes the image otherwise, and both ways end in
 * `createTexture`, which refuses sizes that are not positive.
 */
#include "engine/render/NullDevice.h"

namespace engine {

namespace {

class NullTexture : public DeviceTexture {
public:
    explicit NullTexture(Size size) : _size(size) {}

    Size size() const override { return _size; }
    void setParameters(const TextureParameters&) override {}
    void write(int, int, const Image&) override {}

private:
    Size _size;
};

// The bytes 00 00 01 2C give 300. They are read as unsigned, or those above 7F would spoil the
// sum.
int bigEndianAt(std::string_view bytes, std::size_t offset) {
    unsigned value = 0;
    for (const unsigned char byte : bytes.substr(offset, 4))
        value = value << 8 | byte;
    return static_cast<int>(value);
}

} // namespace

std::unique_ptr<DeviceTexture> NullDevice::createTexture(int width, int height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    return std::make_unique<NullTexture>(Size(static_cast<float>(width), static_cast<float>(height)));
}

std::unique_ptr<DeviceTexture> NullDevice::loadTexture(std::string_view bytes) {
    // A whole PNG tells its size in its header, which saves a headless run all the decoding.
    constexpr std::size_t kWidthOffset = 16;
    constexpr std::size_t kHeightOffset = 20;
    // The length test keeps both offsets within the view. A PNG without its closing chunk goes to
    // the decoder.
    if (bytes.size() > kHeightOffset && bytes.starts_with("\x89PNG") && bytes.ends_with("IEND\xAE\x42\x60\x82"))
        return createTexture(bigEndianAt(bytes, kWidthOffset), bigEndianAt(bytes, kHeightOffset));
    const auto image = decodeImage(bytes);
    return image ? createTexture(image->width, image->height) : nullptr;
}

} // namespace engine
