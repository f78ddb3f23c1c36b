#pragma once

#include "base/BlendFunc.h"
#include "base/Rect.h"
#include "engine/render/Image.h"

#include <array>
#include <map>
#include <memory>
#include <span>

namespace engine {

/// Filters and wraps go by their OpenGL numbers.
enum class Filter { Nearest = 9728, Linear = 9729, Mipmap = 9987 };
enum class Wrap { Repeat = 10497, Clamp = 33071 };

struct TextureParameters {
    Filter minification = Filter::Linear;
    Filter magnification = Filter::Linear;
    Wrap wrapS = Wrap::Clamp;
    Wrap wrapT = Wrap::Clamp;

    bool operator==(const TextureParameters&) const = default;
};

struct Vertex {
    Vec2 position;
    /// From the texture's top left, 0 to 1.
    Vec2 uv;
    /// Premultiplied.
    Rgba color;
};

/// Its corners in order round the edge. A triangle repeats one.
using Quad = std::array<Vertex, 4>;

class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;

    virtual Size size() const = 0;
    /// A mipmap filter also generates the mipmaps.
    virtual void setParameters(const TextureParameters& parameters) = 0;
    virtual void write(int x, int y, const Image& image) = 0;
};

class DeviceProgram {
public:
    virtual ~DeviceProgram() = default;
};

/// What is drawn into, and the area of it that stands for `extent` points.
struct Surface {
    /// Null for the screen.
    DeviceTexture* texture = nullptr;
    Size pixels;
    Rect viewport;
    Size extent;
};

struct DrawCall {
    std::span<const Quad> quads;
    DeviceTexture* texture = nullptr;
    DeviceProgram* program = nullptr;
    /// The program's further textures, by uniform name.
    std::vector<std::pair<const char*, DeviceTexture*>> uniformTextures;
    BlendFunc blend;
    /// In points.
    std::optional<Rect> clip;
};

/// The few things that the renderer needs of a graphics library. Textures and programs may outlive their device.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Both give null on failure. A new texture is transparent.
    virtual std::unique_ptr<DeviceTexture> createTexture(int width, int height) = 0;
    virtual std::unique_ptr<DeviceTexture> loadTexture(std::string_view fileBytes) = 0;
    /// Null, and the compiler's words in `error`, on failure.
    virtual std::unique_ptr<DeviceProgram> createProgram(const std::string& vertexSource,
                                                         const std::string& fragmentSource, std::string& error) = 0;

    virtual void bind(const Surface& surface) = 0;
    /// These act on the bound surface. A draw may use that surface's own texture: it sees it as it was before.
    virtual void clear(RgbaF color) = 0;
    virtual void draw(const DrawCall& call) = 0;
    virtual Image readPixels() = 0;
};

} // namespace engine
