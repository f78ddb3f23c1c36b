/*
 * Turns quads into draw calls. `add` moves a quad into the target's space, colours it, drops it if
 * it cannot be seen, and appends it to the last batch or a new one; `flush` sorts the batches by
 * global z where needed and submits them. Quads, batches and clips live in a stack of passes, the
 * screen's at the bottom, and the methods work on the top one. A device must be set before
 * anything is cleared, flushed or read back.
 */
#include "engine/render/Renderer.h"

#include "engine/app/Director.h"

#include <algorithm>
#include <span>

namespace engine {

namespace {

std::uint8_t toByte(float fraction) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every vertex.
    return static_cast<std::uint8_t>(fraction * 255 + 0.5f);
}

/// Textures and colours are premultiplied, so a pair that multiplies by the source's alpha has had that done already.
BlendFunc premultiplied(BlendFunc blend) {
    // Half-transparent white is stored as 0.5; multiplying by its alpha again would darken it to
    // 0.25.
    if (blend.source == BlendFactor::SrcAlpha)
        blend.source = BlendFactor::One;
    return blend;
}

bool isOutside(const Quad& quad, const Rect& area) {
    const auto all = [&](auto beyond) {
        return beyond(quad[0].position) && beyond(quad[1].position) && beyond(quad[2].position) &&
               beyond(quad[3].position);
    };
    // All four corners must lie beyond the same side. A slanted quad that passes a corner of the
    // area may therefore be kept although it misses, but one that shows is never dropped.
    return all([&](Vec2 p) { return p.x < area.minX(); }) || all([&](Vec2 p) { return p.x > area.maxX(); }) ||
           all([&](Vec2 p) { return p.y < area.minY(); }) || all([&](Vec2 p) { return p.y > area.maxY(); });
}

} // namespace

bool Renderer::Batch::drawsWith(const Texture* otherTexture, const ProgramState* otherProgram, BlendFunc otherBlend,
                                const std::optional<Rect>& otherClip) const {
    // Program states are compared by content, so nodes with separate but equal states still share
    // a batch. Global z is left to the callers.
    return texture == otherTexture && blend == otherBlend && clip == otherClip &&
           (program == otherProgram || (program && otherProgram && program->drawsLike(*otherProgram)));
}

void Renderer::setDevice(RenderDevice* device) {
    // Starts again with an empty screen pass, which drops queued quads and pushed targets along
    // with the textures they hold.
    _passes = std::vector<Pass>(1);
    _builtInPrograms.clear();
    _device = device;
    _white = Texture::blank(1, 1);
    if (_white)
        _white->device().write(0, 0, Image(1, 1, kWhite));
}

Program* Renderer::builtInProgram(const std::string& name) {
    IntrusivePtr<Program>& program = _builtInPrograms[name];
    // A name that gave nothing leaves a null entry, so the next call tries it again.
    if (!program)
        program = Program::builtIn(name);
    return program.get();
}

void Renderer::beginFrame(Size framePixels, Rect viewport, Size designSize) {
    // A visit that an exception cut short leaves targets and clips behind.
    _passes.resize(1);
    pass().clips.clear();
    pass().surface = {nullptr, framePixels, viewport, designSize};
    _drawCalls = 0;
    clear({0, 0, 0, 1});
}

void Renderer::add(const Material& material, const DrawContext& context, const Rect& area, const Rect& uv) {
    // The node's y runs up and the texture's runs down, so the lower corners take the larger v.
    // The order is round the edge from the lower left.
    add(material, context,
        {{{area.origin, {uv.minX(), uv.maxY()}, {}},
          {{area.maxX(), area.minY()}, {uv.maxX(), uv.maxY()}, {}},
          {{area.maxX(), area.maxY()}, {uv.maxX(), uv.minY()}, {}},
          {{area.minX(), area.maxY()}, uv.origin, {}}}});
}

void Renderer::add(const Material& material, const DrawContext& context, Quad quad) {
    const RgbaF tint = context.tint;
    if (tint.a <= 0)
        return;

    // A tint of (1, 0.5, 0) with alpha 0.5 becomes the bytes (128, 64, 0, 128).
    Rgba color(toByte(tint.r * tint.a), toByte(tint.g * tint.a), toByte(tint.b * tint.a), toByte(tint.a));
    BlendFunc blend = premultiplied(material.blend);
    // Light that is added is ordinary blending with an alpha of 0, so glows share a batch with what they lie on.
    if (blend == premultiplied(kBlendAdditive) && !material.program) {
        blend = kBlendPremultiplied;
        color.a = 0;
    }
    for (Vertex& corner : quad) {
        corner.position = context.transform.apply(corner.position);
        corner.color = color;
    }

    Pass& current = pass();
    const std::optional<Rect> clip = current.clips.empty() ? std::nullopt : std::optional(current.clips.back());
    if (isOutside(quad, clip.value_or(Rect({}, current.surface.extent))))
        return;

    Texture* texture = material.texture ? material.texture : _white.get();
    // Just the last batch is considered, since joining an earlier one would change what covers
    // what: textures A, B, A make three batches. A new batch begins at the index that the quad is
    // about to take.
    if (current.batches.empty() || current.batches.back().globalZ != material.globalZ ||
        !current.batches.back().drawsWith(texture, material.program, blend, clip))
        current.batches.push_back({texture, material.program, blend, clip, material.globalZ, current.quads.size(), 0});
    current.quads.push_back(quad);
    ++current.batches.back().count;
}

void Renderer::pushClip(const Rect& area) {
    std::vector<Rect>& clips = pass().clips;
    // Cutting by the enclosing clip means that a nested one can never show more than its parent.
    clips.push_back(clips.empty() ? area : area.intersection(clips.back()));
}

void Renderer::pushTarget(Texture& texture) {
    const Size size = texture.getSize();
    // One point is one pixel here. The pass begins without clips, so those of the outer target do
    // not apply, and its reference keeps the texture alive until the pop.
    _passes.push_back({{&texture.device(), size, Rect({}, size), size}, &texture, {}, {}, {}});
}

void Renderer::popTarget() {
    // The quads belong to the pass, so they must be drawn before it goes. The screen's pass is
    // never popped.
    flush();
    if (_passes.size() > 1)
        _passes.pop_back();
}

void Renderer::clear(RgbaF color) {
    // What is still queued would be wiped by the clear, so it is dropped undrawn.
    pass().quads.clear();
    pass().batches.clear();
    _device->bind(pass().surface);
    _device->clear({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

void Renderer::flush() {
    if (pass().batches.empty())
        return;
    if (!std::ranges::is_sorted(pass().batches, {}, &Batch::globalZ))
        sortByGlobalZ();
    _device->bind(pass().surface);
    for (const Batch& batch : pass().batches)
        submit(batch);
    pass().quads.clear();
    pass().batches.clear();
}

void Renderer::sortByGlobalZ() {
    Pass& current = pass();
    std::vector<Batch> batches = std::exchange(current.batches, {});
    // Stable, so that batches of equal z keep the order in which they were added.
    std::ranges::stable_sort(batches, {}, &Batch::globalZ);

    std::vector<Quad> quads;
    quads.reserve(current.quads.size());
    for (Batch& batch : batches) {
        // Reads where the batch's quads were and records where they will be. If two quads of z 1
        // precede one of z 0, the latter moves to index 0 and the pair to index 1.
        const auto own = std::span(current.quads).subspan(std::exchange(batch.first, quads.size()), batch.count);
        quads.insert(quads.end(), own.begin(), own.end());
        // Quads now lie in drawing order, so neighbours that draw alike can merge by adding their
        // counts, even when their z differs.
        if (!current.batches.empty() &&
            current.batches.back().drawsWith(batch.texture.get(), batch.program.get(), batch.blend, batch.clip))
            current.batches.back().count += batch.count;
        else
            current.batches.push_back(std::move(batch));
    }
    current.quads = std::move(quads);
}

void Renderer::submit(const Batch& batch) {
    DrawCall call{std::span(pass().quads).subspan(batch.first, batch.count),
                  &batch.texture->device(),
                  nullptr,
                  {},
                  batch.blend,
                  batch.clip};
    if (batch.program) {
        call.program = batch.program->program().device();
        for (const auto& [name, texture] : batch.program->textures()) {
            if (texture)
                call.uniformTextures.emplace_back(name.c_str(), &texture->device());
        }
    }
    // Reached without a program state and also when the state's program failed to compile.
    if (!call.program)
        call.program = builtInProgram("default")->device();
    _device->draw(call);
    ++_drawCalls;
}

float Renderer::getPixelsPerPoint() const {
    // Measured on the screen even while a texture is the target: a viewport 1280 pixels high for
    // 640 points gives 2.
    const Surface& screen = _passes.front().surface;
    return screen.extent.height > 0 ? screen.viewport.size.height / screen.extent.height : 1;
}

Image Renderer::readPixels() {
    flush();
    // `flush` returns without binding when nothing is queued, so the surface is bound here in any
    // case.
    _device->bind(pass().surface);
    return _device->readPixels();
}

} // namespace engine
