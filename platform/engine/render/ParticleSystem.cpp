/*
 * Emits, ages and draws particles. `update` moves the living ones, removes the expired and then
 * turns the time passed into new ones, so a newcomer is first drawn at age 0. Each particle keeps
 * a birthplace, in the space that the position type selects, and an offset in the emitter's own
 * space; `emitterPlace` and `draw` must agree on that choice.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <random>

namespace engine {

namespace {

constexpr std::size_t kMostParticles = 2000;

/// Not the game's generator: how a battle goes must not depend on what it looks like.
float drawFrom(ParticleSettings::Range range) {
    // One generator with the default seed serves all systems.
    static std::minstd_rand generator;
    return std::lerp(range.low, range.high, std::uniform_real_distribution<float>()(generator));
}

} // namespace

bool ParticleSystem::initWithFile(const std::string& file) {
    // A failed load returns before anything is touched, so the old effect carries on.
    auto settings = ParticleSettings::load(file);
    if (!settings)
        return false;
    _settings = std::move(*settings);
    _particles.clear();
    _elapsed = 0;
    // The burst is owed from the start and leaves with the first update.
    _due = static_cast<float>(_settings.burst);
    scheduleUpdate();
    return true;
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : _particles) {
        particle.age += dt;
        particle.velocity += _settings.gravity * dt;
        particle.offset += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // The time before this step decides, so the step that crosses the end still counts in full. A
    // duration of 0 leaves only the burst.
    if (_settings.duration < 0 || _elapsed < _settings.duration)
        _due += _settings.rate * dt;
    _elapsed += dt;
    // At a rate of 30 and a step of 0.05, 1.5 are due: one leaves and 0.5 waits, so the next step
    // lets two go.
    const float whole = std::floor(_due);
    _due -= whole;
    // What exceeds the cap is dropped and not owed. The count never passes the cap, so the
    // unsigned subtraction cannot wrap.
    if (whole > 0)
        emit(static_cast<int>(std::min<float>(whole, kMostParticles - _particles.size())));
}

Vec2 ParticleSystem::emitterPlace() const {
    if (_positionType == PositionType::Grouped)
        return {};
    return _positionType == PositionType::Free ? toWorldSpace({}) : getNodeToParentTransform().apply(Vec2());
}

void ParticleSystem::emit(int count) {
    const ParticleSettings& s = _settings;
    const Vec2 place = emitterPlace();
    for (int i = 0; i < count; ++i) {
        const float angle = toRadians(drawFrom(s.angle));
        _particles.push_back({place,
                              {drawFrom(s.x), drawFrom(s.y)},
                              Vec2(std::cos(angle), std::sin(angle)) * drawFrom(s.speed),
                              0,
                              drawFrom(s.life),
                              drawFrom(s.rotation),
                              drawFrom(s.spin),
                              drawFrom(s.startSize),
                              drawFrom(s.endSize)});
    }
}

void ParticleSystem::draw(Renderer& renderer, const DrawContext& context) {
    if (_particles.empty())
        return;
    // Undoes `emitterPlace`. A Relative emitter that moves from x 100 to 130 sees the birthplace
    // at -30, so the particle stays put. Changing the type while particles live would misread
    // their birthplaces.
    const Transform toLocal = _positionType == PositionType::Free       ? getWorldToNodeTransform()
                              : _positionType == PositionType::Relative ? getNodeToParentTransform().inverse()
                                                                        : Transform();
    // Particles exist only after a successful load, which guarantees an image.
    const SpriteFrame& image = *_settings.image;
    const Material material{image.texture.get(), getProgramState(), _settings.blend, getGlobalZOrder()};

    for (const Particle& particle : _particles) {
        // A particle with no life is still drawn once, and this avoids dividing by zero.
        const float t = particle.life > 0 ? particle.age / particle.life : 1;
        const float size = std::lerp(particle.startSize, particle.endSize, t);
        const Vec2 center = toLocal.apply(particle.birthplace) + particle.offset;
        const float cosine = std::cos(toRadians(particle.rotation)) * size;
        const float sine = std::sin(toRadians(particle.rotation)) * size;
        const RgbaF color = _settings.startColor.lerp(_settings.endColor, t);
        renderer.add(
            material,
            {context.transform * Transform{cosine, -sine, sine, cosine, center.x, center.y}, context.tint * color},
            Rect(-0.5f, -0.5f, 1, 1), image.texture->toUv(image.rect));
    }
}

} // namespace engine
