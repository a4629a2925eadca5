#pragma once

#include <optional>
#include <string>

#include "engine/scene/Geometry.h"

namespace qm {

/// A number drawn anew for each particle, up to `variance` either side of `mean`.
struct Varied {
    float mean = 0;
    float variance = 0;
};

/// A particle file: an XML plist whose keys are the names of these fields, all optional. A Varied "life" is the two
/// keys "life" and "lifeVariance"; a Vec2 is "{x,y}"; a colour is "#RRGGBB" or "#RRGGBBAA". Units are points, seconds
/// and degrees.
struct ParticleConfig {
    /// A frame or picture file; without one, a soft white dot.
    std::string texture;
    bool additive = false;
    bool worldSpace = true;

    int maxParticles = 100;
    /// Particles a second; by default as many as keep maxParticles alive.
    float emissionRate = 0;
    /// Negative: until stopped. 0: all particles at once.
    float duration = -1;
    Varied life{1};
    Vec2 positionVariance;
    /// Counter-clockwise from the right.
    Varied angle{90};

    Varied startSize{16};
    /// Negative: as at the start.
    Varied endSize{-1};
    /// Clockwise.
    Varied startSpin, endSpin;
    Color startColor;
    Color endColor = kWhite.withAlpha(0);
    /// How far each channel may stray, the same way at both ends of a particle's life.
    Color colorVariance{0, 0, 0, 0};

    // A gravity emitter throws its particles along `angle`.
    Varied speed;
    Vec2 gravity;
    Varied radialAcceleration, tangentialAcceleration;

    // A radial emitter starts them at `angle` on a circle, and turns them around its centre.
    bool radial = false;
    Varied startRadius, endRadius, rotatePerSecond;
};

/// By resource name. A missing or malformed file, or an unknown key, is a fault.
std::optional<ParticleConfig> loadParticleConfig(const std::string& plist);

}  // namespace qm
