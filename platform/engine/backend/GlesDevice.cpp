/*
 * Draws batches of textured quads with OpenGL ES 2 and makes the textures and programs for them.
 * The device's constructor leaves one index buffer, one vertex buffer and one vertex layout bound,
 * so a draw has only vertices to upload. `bind` chooses the surface to which later clears, draws
 * and pixel reads apply. Textures and programs hold a weak reference to a token that the device
 * owns, and skip their GL deletions once it has gone.
 */
#include "engine/backend/GlesDevice.h"

#include "engine/backend/ImageCodec.h"

#include "base/Transform.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <span>

namespace engine {

namespace {

/// Expires with the device. A texture or program that outlives it must not touch the names of a later context.
using Context = std::weak_ptr<const void>;

// These are the locations that `link` assigns before linking, when they still take effect. Fixing
// them lets the vertex layout set up once by the device serve every program.
enum Attribute : GLuint { kPosition, kTexCoord, kColor };

/// As many as 16-bit indices can reach.
constexpr std::size_t kQuadsPerCall = 65536 / 4;
constexpr int kClearedRows = 64;

class GlesTexture : public DeviceTexture {
public:
    /// Transparent, or left for the caller to fill. It is cleared a band at a time, since a render texture may be as
    /// large as the world's picture.
    enum Fill { kClear, kUnfilled };
    GlesTexture(Context context, int width, int height, Fill fill = kClear)
        : width(width), height(height), _context(std::move(context)) {
        glGenTextures(1, &name);
        // This also binds the new texture to unit 0, on which the allocation and the uploads below
        // depend.
        GlesTexture::setParameters({});
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (fill == kUnfilled)
            return;
        // With a height of 150 the band has 64 rows and goes to the tops 0, 64 and 128, the last
        // time with 22 rows only.
        const Image clear(width, std::min(height, kClearedRows));
        for (int top = 0; top < height; top += clear.height)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, std::min(clear.height, height - top), GL_RGBA,
                            GL_UNSIGNED_BYTE, clear.pixels.data());
    }
    ~GlesTexture() override {
        if (_context.expired())
            return;
        // GL ignores the name 0, so a texture that was never drawn into needs no check.
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteTextures(1, &name);
    }

    Size size() const override { return Size(width, height); }

    void setParameters(const TextureParameters& parameters) override {
        bindTo(0);
        // GL has no mipmap filter for magnification, so everything but nearest becomes linear.
        const Filter magnification = parameters.magnification == Filter::Nearest ? Filter::Nearest : Filter::Linear;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(parameters.minification));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magnification));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(parameters.wrapS));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(parameters.wrapT));
        // The mipmaps are made from the pixels present now; `write` does not renew them.
        if (parameters.minification == Filter::Mipmap || parameters.magnification == Filter::Mipmap)
            glGenerateMipmap(GL_TEXTURE_2D);
    }

    void write(int x, int y, const Image& image) override {
        bindTo(0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }

    void bindTo(int unit) const {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, name);
    }

    void bindAsTarget() {
        // The framebuffer is made when the texture is first drawn into. It keeps its attachment,
        // so later calls only have to bind it.
        const bool isNew = _framebuffer == 0;
        if (isNew)
            glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        if (isNew)
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    }

    /// GL cannot read a texture while drawing into it, so such a draw reads this copy. The texture must be the target.
    GlesTexture& snapshot() {
        // The copy is made at the first need and then reused, which works because a texture's size
        // is fixed.
        if (!_snapshot)
            _snapshot = std::make_unique<GlesTexture>(_context, width, height, kUnfilled);
        // The copying call reads from the bound framebuffer and writes to the texture bound here,
        // which is why this texture must be the target.
        _snapshot->bindTo(0);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
        return *_snapshot;
    }

    const int width;
    const int height;
    GLuint name = 0;

private:
    Context _context;
    GLuint _framebuffer = 0;
    std::unique_ptr<GlesTexture> _snapshot;
};

class GlesProgram : public DeviceProgram {
public:
    explicit GlesProgram(Context context) : _context(std::move(context)) {}
    ~GlesProgram() override {
        if (!_context.expired())
            glDeleteProgram(name);
    }

    // The messages of both compilations and of the link are gathered in `error`, which may
    // therefore hold warnings after a success. A shader that fails to compile is not caught on its
    // own: it makes the link fail.
    bool link(const std::string& vertexSource, const std::string& fragmentSource, std::string& error) {
        error.clear();
        attach(GL_VERTEX_SHADER, vertexSource, error);
        attach(GL_FRAGMENT_SHADER, fragmentSource, error);
        glBindAttribLocation(name, kPosition, "a_position");
        glBindAttribLocation(name, kTexCoord, "a_texCoord");
        glBindAttribLocation(name, kColor, "a_color");
        glLinkProgram(name);
        error += infoLog(glGetProgramInfoLog, name);

        GLint linked = GL_FALSE;
        glGetProgramiv(name, GL_LINK_STATUS, &linked);
        if (linked == GL_FALSE)
            return false;
        // A uniform that the program does not use gets location -1. GL ignores writes to that, so
        // `useProgram` sets both without asking.
        projection = glGetUniformLocation(name, "u_projection");
        texelSize = glGetUniformLocation(name, "u_texelSize");
        return true;
    }

    const GLuint name = glCreateProgram();
    GLint projection = -1;
    GLint texelSize = -1;

private:
    // Shader and program logs are fetched by functions of the same signature, so one helper serves
    // both. Text beyond 1023 characters is cut off.
    static std::string infoLog(decltype(&glGetShaderInfoLog) get, GLuint object) {
        char text[1024] = "";
        get(object, sizeof text, nullptr, text);
        return text;
    }

    void attach(GLenum stage, const std::string& source, std::string& error) const {
        const GLuint shader = glCreateShader(stage);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        error += infoLog(glGetShaderInfoLog, shader);
        glAttachShader(name, shader);
        // GL puts the deletion off while the shader is attached, so it lives exactly as long as
        // the program needs it.
        glDeleteShader(shader);
    }

    Context _context;
};

/// Textures hold their top row first, like image files, so drawing into one turns y over.
class GlesDevice : public RenderDevice {
public:
    GlesDevice() {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_largestTexture);
        std::vector<GLushort> indices;
        for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
            // Two triangles share the diagonal from corner 0 to corner 2. Quad 1 gets 4, 5, 6, 4,
            // 6, 7, and the last quad, 16383, ends at 65535, the largest 16-bit index.
            for (const int corner : {0, 1, 2, 0, 2, 3})
                indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
        glGenBuffers(_buffers.size(), _buffers.data());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[0]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
        // `describe` ties each attribute to the buffer bound at that moment, so the vertex buffer
        // must be bound first, even though it is still empty.
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[1]);
        describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
        describe(kTexCoord, 2, GL_FLOAT, offsetof(Vertex, uv));
        describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        glEnable(GL_BLEND);
    }
    ~GlesDevice() override { glDeleteBuffers(_buffers.size(), _buffers.data()); }

    std::unique_ptr<DeviceTexture> createTexture(int width, int height) override {
        return fits(width, height) ? std::make_unique<GlesTexture>(_alive, width, height) : nullptr;
    }

    std::unique_ptr<DeviceTexture> loadTexture(std::string_view fileBytes) override {
        std::unique_ptr<GlesTexture> texture;
        // The size comes from the decoder, so the texture is made in this callback. It starts
        // unfilled because the bands are to cover it.
        const auto begin = [&](int width, int height) {
            if (fits(width, height))
                texture = std::make_unique<GlesTexture>(_alive, width, height, GlesTexture::kUnfilled);
            return texture != nullptr;
        };
        const auto take = [&](int top, const Image& band) { texture->write(0, top, band); };
        // If decoding fails half-way, the partly written texture dies with the local pointer and
        // the caller gets null.
        return decodeImageInBands(fileBytes, kClearedRows, begin, take) ? std::move(texture) : nullptr;
    }

    std::unique_ptr<DeviceProgram> createProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                                 std::string& error) override {
        auto program = std::make_unique<GlesProgram>(_alive);
        // A program that does not link is deleted here, while its messages stay in `error` for the
        // caller.
        return program->link(vertexSource, fragmentSource, error) ? std::move(program) : nullptr;
    }

    void bind(const Surface& surface) override {
        // The copy holds a plain pointer to the texture, which must therefore outlive its time as
        // the bound surface.
        _surface = surface;
        if (surface.texture)
            static_cast<GlesTexture*>(surface.texture)->bindAsTarget();
        else
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        inPixels(glViewport, surface.viewport);
    }

    void clear(RgbaF color) override {
        // The scissor test would limit the clear too, and the last draw may have left it on.
        // `clipTo` sets it anew for each draw.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void draw(const DrawCall& call) override {
        useProgram(call);
        clipTo(call.clip);
        glBlendFunc(static_cast<GLenum>(call.blend.source), static_cast<GLenum>(call.blend.destination));
        // Each round replaces the vertex buffer's contents, so the indices can start from 0 again.
        // 40,000 quads take rounds of 16,384, 16,384 and 7,232; an empty call draws nothing.
        for (std::size_t first = 0; first < call.quads.size(); first += kQuadsPerCall) {
            const auto quads = call.quads.subspan(first, std::min(kQuadsPerCall, call.quads.size() - first));
            glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
        }
    }

    Image readPixels() override {
        Image image(static_cast<int>(_surface.pixels.width), static_cast<int>(_surface.pixels.height));
        glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        // GL returns the bottom row first, so the screen's rows are swapped in pairs, and the
        // middle one of an odd number stays put. A texture target already has its top row first
        // and is left alone.
        for (int y = 0; !_surface.texture && y < image.height / 2; ++y)
            std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
        return image;
    }

private:
    static void describe(Attribute attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Integer components are normalised, so that colour bytes from 0 to 255 reach the shader
        // as 0 to 1; floats pass unchanged.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    }

    static void inPixels(decltype(&glScissor) set, const Rect& area) {
        // The edges are rounded and the size follows from them, so areas that touch still touch in
        // pixels. From 10.4 to 20.6 gives a start of 10 and a width of 11.
        const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
        set(whole(area.minX()), whole(area.minY()), whole(area.maxX()) - whole(area.minX()),
            whole(area.maxY()) - whole(area.minY()));
    }

    bool fits(int width, int height) const {
        return std::min(width, height) > 0 && std::max(width, height) <= _largestTexture;
    }

    void useProgram(const DrawCall& call) const {
        const auto& program = static_cast<const GlesProgram&>(*call.program);
        auto& texture = static_cast<GlesTexture&>(*call.texture);
        const float up = _surface.texture ? -1 : 1;
        glUseProgram(program.name);
        // Two scales are followed by two offsets. On the screen, y from 0 to the extent's height
        // becomes -1 to 1; in a texture it becomes 1 to -1, which puts the top row first.
        glUniform4f(program.projection, 2 / _surface.extent.width, up * 2 / _surface.extent.height, -1, -up);
        glUniform2f(program.texelSize, 1 / texture.size().width, 1 / texture.size().height);

        (&texture == _surface.texture ? texture.snapshot() : texture).bindTo(0);
        // Unit 0 belongs to the main texture, whose sampler needs no setting because samplers are
        // 0 after linking. The further textures take units 1, 2 and so on.
        int unit = 0;
        for (const auto& [name, further] : call.uniformTextures) {
            static_cast<const GlesTexture*>(further)->bindTo(++unit);
            glUniform1i(glGetUniformLocation(program.name, name), unit);
        }
    }

    void clipTo(const std::optional<Rect>& clip) const {
        if (!clip)
            return glDisable(GL_SCISSOR_TEST);
        const Rect& viewport = _surface.viewport;
        // A texture target is only turned over, not scaled: with a height of 100, a clip from y 10
        // to 30 becomes 70 to 90. On the screen the clip is scaled to the viewport and then moved
        // by its origin.
        const Transform toPixels = _surface.texture
                                       ? Transform{1, 0, 0, -1, 0, viewport.size.height}
                                       : Transform::translation(viewport.origin) *
                                             Transform::scaling(viewport.size.width / _surface.extent.width,
                                                                viewport.size.height / _surface.extent.height);
        glEnable(GL_SCISSOR_TEST);
        // The intersection stops a clip that reaches beyond the design area from opening up the
        // bars around it.
        inPixels(glScissor, toPixels.apply(*clip).intersection(viewport));
    }

    std::shared_ptr<const void> _alive = std::make_shared<char>();
    std::array<GLuint, 2> _buffers{};
    GLint _largestTexture = 0;
    Surface _surface;
};

} // namespace

// A GL context must be current before this is called, because the constructor issues GL commands
// at once.
std::unique_ptr<RenderDevice> createGlesDevice() {
    return std::make_unique<GlesDevice>();
}

} // namespace engine
