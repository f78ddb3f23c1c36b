#pragma once

#include "engine/render/Program.h"
#include "engine/scene/Node.h"

namespace engine {

/// What quads are drawn with. Consecutive quads of one material become one draw call.
struct Material {
    /// Null draws plain colour.
    Texture* texture = nullptr;
    ProgramState* program = nullptr;
    BlendFunc blend = kBlendPremultiplied;
    float globalZ = 0;
};

/// Collects quads in the order they come, and hands them to the device in as few calls as that order allows.
class Renderer {
public:
    /// Null while there is no view.
    RenderDevice* device() const { return _device; }
    void setDevice(RenderDevice* device);

    /// The shared "default" and "grayscale" programs; null for another name.
    Program* builtInProgram(const std::string& name);

    /// Clears the screen and starts counting draw calls.
    void beginFrame(Size framePixels, Rect viewport, Size designSize);

    /// A rectangle of the node's space, with the top left of `uv` at its top left.
    void add(const Material& material, const DrawContext& context, const Rect& area, const Rect& uv);
    /// Any four corners in the node's space; their colours are set from the context.
    void add(const Material& material, const DrawContext& context, Quad quad);

    void pushClip(const Rect& area);
    void popClip() { pass().clips.pop_back(); }

    /// Until `popTarget`, everything goes into `texture` instead. What was queued before keeps waiting.
    void pushTarget(Texture& texture);
    void popTarget();
    void clear(RgbaF color);

    /// Draws what is queued for the present target. Global z orders only what is flushed together.
    void flush();

    int getDrawCalls() const { return _drawCalls; }
    float getPixelsPerPoint() const;
    Image readPixels();

private:
    struct Batch {
        IntrusivePtr<Texture> texture;
        IntrusivePtr<ProgramState> program;
        BlendFunc blend;
        std::optional<Rect> clip;
        float globalZ;
        std::size_t first;
        std::size_t count;

        bool drawsWith(const Texture* otherTexture, const ProgramState* otherProgram, BlendFunc otherBlend,
                       const std::optional<Rect>& otherClip) const;
    };

    struct Pass {
        Surface surface;
        IntrusivePtr<Texture> target;
        std::vector<Quad> quads;
        std::vector<Batch> batches;
        std::vector<Rect> clips;
    };

    Pass& pass() { return _passes.back(); }
    void sortByGlobalZ();
    void submit(const Batch& batch);

    RenderDevice* _device = nullptr;
    /// The screen's pass first.
    std::vector<Pass> _passes{1};
    std::map<std::string, IntrusivePtr<Program>> _builtInPrograms;
    IntrusivePtr<Texture> _white;
    int _drawCalls = 0;
};

} // namespace engine
