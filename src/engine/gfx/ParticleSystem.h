#pragma once

#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/gfx/ParticleConfig.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/SceneNode.h"

namespace qm {

/// An emitter, running from the moment it is in the scene. ParticleConfig.h describes its file.
class ParticleSystem : public SceneNode {
public:
    ParticleSystem() = default;
    /// A missing or malformed file is a fault, and nothing is emitted.
    explicit ParticleSystem(const std::string& plist);
    explicit ParticleSystem(ParticleConfig config);

    /// Whether particles stay where they were emitted when the node moves, so that it leaves a trail.
    void setWorldSpace(bool worldSpace);
    /// Removes the node once it has stopped emitting and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { _bAutoRemove = remove; }

    /// Emits no more; the living particles finish.
    void stopSystem() { _bActive = false; }
    bool isActive() const { return _bActive; }
    std::size_t getParticleCount() const { return _tParticles.size(); }

protected:
    void tick(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        /// Where the emitter stood, in the world.
        Vec2 origin;
        /// From the emitter; for a radial one, from the centre of the circle.
        Vec2 position;
        Vec2 velocity;
        float age = 0, life = 0;
        float startSize = 0, endSize = 0;
        float startSpin = 0, endSpin = 0;
        float angle = 0, turnRate = 0, startRadius = 0, endRadius = 0;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        Color startColor, endColor;
    };

    void emit(float dt);
    Particle makeParticle(Vec2 origin);
    void advance(Particle& particle, float dt) const;
    Vec2 offsetOf(const Particle& particle) const;

    ParticleConfig _tConfig;
    SpriteFrame _tFrame;
    std::vector<Particle> _tParticles;
    RandomSource _tRandom{0};
    std::optional<Vec2> _tLastOrigin;
    float _fElapsed = 0;
    float _fOwed = 0;
    bool _bActive = false;
    bool _bAutoRemove = false;
};

}  // namespace qm
