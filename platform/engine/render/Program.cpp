/*
 * Builds shader programs from two files or from a built-in name. Both ways end in `compile`, which
 * asks the renderer's device for the program and logs a failure. The factories return null unless
 * the build succeeds, whereas `load` can be used again on an existing object.
 */
#include "engine/render/Program.h"

#include "base/Log.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// `u_projection` holds a scale in xy and a shift in zw: with (0.5, 0.5, -1, -1) the point (2, 2)
// lands at (0, 0).
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// `main` is left open here; `builtIn` adds the output line and the closing brace.
constexpr const char* kFragmentHead = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
)";

} // namespace

IntrusivePtr<Program> Program::fromFiles(const std::string& vertexFile, const std::string& fragmentFile) {
    const auto program = make_intrusive<Program>();
    return program->load(vertexFile, fragmentFile) ? program : nullptr;
}

IntrusivePtr<Program> Program::builtIn(std::string_view name) {
    const char* result = name == "default"     ? "color"
                         : name == "grayscale" ? "vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a)"
                                               : nullptr;
    const auto program = make_intrusive<Program>();
    const bool built =
        result && program->compile(kVertexShader, kFragmentHead + ("gl_FragColor = " + std::string(result)) + ";}",
                                   std::string(name));
    return built ? program : nullptr;
}

bool Program::load(const std::string& vertexFile, const std::string& fragmentFile) {
    // The old program goes first, so a failed load leaves none. Both files are read before either
    // is checked, so each missing one is logged.
    _program.reset();
    const Files& files = Director::shared().files();
    const auto vertexSource = files.read(vertexFile);
    const auto fragmentSource = files.read(fragmentFile);
    return vertexSource && fragmentSource && compile(*vertexSource, *fragmentSource, vertexFile + ", " + fragmentFile);
}

bool Program::compile(const std::string& vertexSource, const std::string& fragmentSource, const std::string& name) {
    RenderDevice* device = Director::shared().renderer().device();
    std::string error = "there is no view";
    _program = device ? device->createProgram(vertexSource, fragmentSource, error) : nullptr;
    if (!_program)
        log("Cannot build the shaders %s: %s", name.c_str(), error.c_str());
    return _program != nullptr;
}

} // namespace engine
