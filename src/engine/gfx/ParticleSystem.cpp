/*
 * Emits, moves and draws particles. A tick ages and moves the living ones, drops the dead and then
 * emits new ones into the room that is left. Whatever varies is picked once, in makeParticle, from
 * the node's own random source; afterwards size, spin and colour follow from a particle's age as a
 * share of its life. The path of a gravity emitter's particle is integrated tick by tick in
 * advance, while that of a radial one is computed from its age in offsetOf.
 */
#include "engine/gfx/ParticleSystem.h"

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Director.h"

namespace qm {
namespace {

// Both the default emission rate and a particle's progress divide by a life, so none may be zero.
constexpr float kShortestLife = 0.001f;

Vec2 directionOf(float degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

std::shared_ptr<const Bitmap> makeSoftDot() {
    constexpr int kSide = 32;
    constexpr float kRadius = kSide / 2.f;
    auto dot = std::make_shared<Bitmap>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measured from the pixel's centre: near 1 in the middle, 0 at the rim and in the
            // corners. The curve below flattens at both ends, so the dot has no visible edge;
            // halfway out, 0.5 gives 0.5 again, a coverage of 127.
            const float inside = std::max(0.f, 1 - Vec2(x + 0.5f, y + 0.5f).distanceTo({kRadius, kRadius}) / kRadius);
            dot->at(x, y) = coverage(static_cast<std::uint8_t>(255 * inside * inside * (3 - 2 * inside)));
        }
    }
    return dot;
}

// The amounts run from -1 to 1. Sums are clamped, as 250 + 20 would wrap around in a byte. An
// alpha of 0 stays 0, so that a particle meant to fade out ends invisible whatever the variance.
Color strayed(Color color, Color variance, const std::array<float, 4>& amounts) {
    const auto channel = [](int value, int range, float amount) {
        return static_cast<std::uint8_t>(std::clamp(value + range * amount, 0.f, 255.f));
    };
    return {channel(color.r, variance.r, amounts[0]), channel(color.g, variance.g, amounts[1]),
            channel(color.b, variance.b, amounts[2]),
            color.a == 0 ? color.a : channel(color.a, variance.a, amounts[3])};
}

}  // namespace

// The fallback config has no room for particles, and its duration of 0 ends emission in the first
// tick, so a node set to remove itself still goes.
ParticleSystem::ParticleSystem(const std::string& plist)
    : ParticleSystem(loadParticleConfig(plist).value_or(ParticleConfig{.maxParticles = 0, .duration = 0})) {}

ParticleSystem::ParticleSystem(ParticleConfig config)
    : _tConfig(std::move(config)), _tRandom(Director::getInstance().getFrameCount()), _bActive(true) {
    _tFrame = _tConfig.texture.empty()
                  ? SpriteFrame::whole(TextureCache::getInstance().addGenerated("soft dot", makeSoftDot))
                  : SpriteFrameCache::getInstance().getSpriteFrame(_tConfig.texture);
    setTicking(true);
}

// Each particle records its origin in either mode, so a change also applies to those already
// alive, at their next drawing.
void ParticleSystem::setWorldSpace(bool worldSpace) { _tConfig.worldSpace = worldSpace; }

void ParticleSystem::tick(float dt) {
    for (Particle& particle : _tParticles) advance(particle, dt);
    // Before emit, which counts the living to find its room, and before draw, whose progress thus
    // stays below 1.
    std::erase_if(_tParticles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_bActive) emit(dt);
    // Last, so that no member is touched once the node has left its parent.
    if (_bAutoRemove && !_bActive && _tParticles.empty()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    // With maxParticles 100 and a mean life of 2 seconds, the default is 50 a second.
    const float rate = _tConfig.emissionRate > 0 ? _tConfig.emissionRate
                                                 : _tConfig.maxParticles / std::max(_tConfig.life.mean, kShortestLife);
    const auto room = static_cast<float>(std::max(0, _tConfig.maxParticles - static_cast<int>(_tParticles.size())));
    // Fractions carry over between ticks: at 50 a second and 60 ticks a second, 0.83 is owed after
    // the first tick and none emitted, then 1.67 and one emitted. The cap at the room keeps a full
    // system from building up a backlog that would burst out later.
    _fOwed = _tConfig.duration == 0 ? room : std::min(_fOwed + rate * dt, room);
    const int count = static_cast<int>(_fOwed);
    _fOwed -= count;

    // Spread along the way that the emitter came, so that a fast flight leaves a line and not clumps.
    const Vec2 origin = convertToWorldSpace({});
    // Emitters started in one frame differ by where they stand.
    if (!_tLastOrigin) _tRandom = RandomSource(_tRandom.next() ^ std::llround(origin.x * 4099 + origin.y));
    const Vec2 from = std::exchange(_tLastOrigin, origin).value_or(origin);
    // Four particles stand at 1/4, 1/2, 3/4 and all of the way. The start is left out, since it
    // was the end of the last tick's stretch.
    for (int i = 1; i <= count; ++i) _tParticles.push_back(makeParticle(lerp(from, origin, 1.f * i / count)));

    _fElapsed += dt;
    // Checked after emitting, so a duration of 0 still gets its one burst. A negative one never
    // ends here.
    if (_tConfig.duration >= 0 && hasElapsed(_fElapsed, _tConfig.duration)) stopSystem();
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 origin) {
    const auto spread = [&] { return static_cast<float>(_tRandom.unit() * 2 - 1); };
    const auto pick = [&](Varied value) { return value.mean + value.variance * spread(); };

    Particle particle;
    particle.origin = origin;
    particle.position = {_tConfig.positionVariance.x * spread(), _tConfig.positionVariance.y * spread()};
    particle.life = std::max(pick(_tConfig.life), kShortestLife);
    particle.startSize = std::max(pick(_tConfig.startSize), 0.f);
    // The size already picked, not a second pick, so that the particle keeps it for life.
    particle.endSize = _tConfig.endSize.mean < 0 ? particle.startSize : std::max(pick(_tConfig.endSize), 0.f);
    particle.startSpin = pick(_tConfig.startSpin);
    particle.endSpin = pick(_tConfig.endSpin);
    const std::array amounts{spread(), spread(), spread(), spread()};
    particle.startColor = strayed(_tConfig.startColor, _tConfig.colorVariance, amounts);
    particle.endColor = strayed(_tConfig.endColor, _tConfig.colorVariance, amounts);

    // Kept as well as used for the velocity: a radial emitter reads it as the starting place on
    // the circle.
    particle.angle = pick(_tConfig.angle);
    particle.velocity = directionOf(particle.angle) * pick(_tConfig.speed);
    particle.radialAcceleration = pick(_tConfig.radialAcceleration);
    particle.tangentialAcceleration = pick(_tConfig.tangentialAcceleration);
    particle.turnRate = pick(_tConfig.rotatePerSecond);
    particle.startRadius = pick(_tConfig.startRadius);
    particle.endRadius = pick(_tConfig.endRadius);
    return particle;
}

void ParticleSystem::advance(Particle& particle, float dt) const {
    particle.age += dt;
    if (_tConfig.radial) return;
    const float distance = particle.position.length();
    // At the emitter itself there is no outward direction, and dividing by the distance would give
    // NaN.
    const Vec2 outward = distance > 0 ? particle.position / distance : Vec2{};
    // The tangential part is outward turned a quarter counter-clockwise: {1, 0} becomes {0, 1}.
    // The position then moves by the velocity just updated.
    particle.velocity += (_tConfig.gravity + outward * particle.radialAcceleration +
                          Vec2{-outward.y, outward.x} * particle.tangentialAcceleration) *
                         dt;
    particle.position += particle.velocity * dt;
}

Vec2 ParticleSystem::offsetOf(const Particle& particle) const {
    if (!_tConfig.radial) return particle.position;
    // From radius 100 to 0, halfway through its life a particle is at 50.
    const float radius = std::lerp(particle.startRadius, particle.endRadius, particle.age / particle.life);
    return particle.position + directionOf(particle.angle + particle.turnRate * particle.age) * radius;
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (!_tFrame) return;
    const float aspect = _tFrame.size.height / _tFrame.size.width;
    for (const Particle& particle : _tParticles) {
        const float progress = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, progress);
        // Negated because spin is clockwise and directionOf counter-clockwise.
        const Vec2 axis = directionOf(-std::lerp(particle.startSpin, particle.endSpin, progress));
        const Vec2 offset = offsetOf(particle);

        // In world space only the translation is replaced: the node's present rotation and scale
        // still apply to particles emitted earlier.
        Affine emitter = state.transform;
        if (_tConfig.worldSpace) {
            emitter.tx = particle.origin.x;
            emitter.ty = particle.origin.y;
        }
        renderer.drawFrame(_tFrame, Rect::around({}, {size, size * aspect}),
                           {emitter * Affine{axis.x, axis.y, -axis.y, axis.x, offset.x, offset.y},
                            state.color * lerp(particle.startColor, particle.endColor, progress)},
                           _tConfig.additive ? Blend::kAdditive : Blend::kNormal);
    }
}

}  // namespace qm
