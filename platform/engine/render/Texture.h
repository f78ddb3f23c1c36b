#pragma once

#include "base/IntrusivePtr.h"
#include "base/RefCounted.h"
#include "engine/render/RenderDevice.h"

namespace engine {

/// A picture that the device can draw with. One pixel is one point.
class Texture : public RefCounted {
public:
    /// Both give an empty handle on failure; `fromFile` logs it.
    static IntrusivePtr<Texture> blank(int width, int height);
    static IntrusivePtr<Texture> fromFile(const std::string& name);

    explicit Texture(std::unique_ptr<DeviceTexture> texture) : _texture(std::move(texture)), _size(_texture->size()) {}

    Size getSize() const { return _size; }
    const TextureParameters& getParameters() const { return _parameters; }
    void setParameters(const TextureParameters& parameters);

    /// From pixels, measured from the top left, to texture coordinates.
    Rect toUv(const Rect& pixels) const { return {toUv(pixels.origin), Size(toUv(pixels.size.toVec2()))}; }
    Vec2 toUv(Vec2 pixel) const { return {pixel.x / _size.width, pixel.y / _size.height}; }

    DeviceTexture& device() const { return *_texture; }

private:
    std::unique_ptr<DeviceTexture> _texture;
    Size _size;
    TextureParameters _parameters;
};

} // namespace engine
