#pragma once

#include "engine/render/ParticleSettings.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter and the particles that it has let go. It is empty until it is given a file.
class ParticleSystem : public Node {
public:
    /// What a particle stays put in when the emitter moves: the world, the emitter's parent, or the emitter.
    enum class PositionType { Free, Relative, Grouped };

    /// Starts emitting. False when the file cannot be used.
    bool initWithFile(const std::string& file);

    PositionType getPositionType() const { return _positionType; }
    void setPositionType(PositionType type) { _positionType = type; }
    std::size_t getParticleCount() const { return _particles.size(); }

    void update(float dt) override;
    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    struct Particle {
        /// Where the emitter was when it let go.
        Vec2 birthplace;
        Vec2 offset, velocity;
        float age, life, rotation, spin, startSize, endSize;
    };

    Vec2 emitterPlace() const;
    void emit(int count);

    ParticleSettings _settings;
    PositionType _positionType = PositionType::Free;
    std::vector<Particle> _particles;
    float _elapsed = 0;
    /// The part of a particle that is due but not yet whole.
    float _due = 0;
};

} // namespace engine
