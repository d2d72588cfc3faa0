#pragma once
// What a particle description file says about an emitter: the fields of the particle-designer property
// list, in the units the files use (degrees, points, seconds, colour channels 0..1, GL blend enums).
#include <string>

namespace eng::particle {

enum class EmitterMode { Gravity = 0, Radius = 1 };

// Free: particles stay where they were emitted in the world. Relative: they follow the emitter's parent.
// Grouped: they move with the emitter itself.
enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

struct ColorF {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
};

struct ParticleConfig {
    EmitterMode mode = EmitterMode::Gravity;
    int maxParticles = 0;
    float duration = -1.f;    // seconds; -1 emits for ever
    float emissionRate = 0.f; // particles per second
    float life = 0.f, lifeVariance = 0.f;
    float angle = 0.f, angleVariance = 0.f; // degrees, counter-clockwise from +x
    float startSize = 0.f, startSizeVariance = 0.f;
    float endSize = 0.f, endSizeVariance = 0.f; // endSize -1: keep the start size
    ColorF startColor, startColorVariance, endColor, endColorVariance;
    float startSpin = 0.f, startSpinVariance = 0.f, endSpin = 0.f, endSpinVariance = 0.f; // degrees
    float sourcePositionX = 0.f, sourcePositionY = 0.f;
    float sourcePositionVarianceX = 0.f, sourcePositionVarianceY = 0.f;
    PositionType positionType = PositionType::Free;
    int blendSource = 1;        // GL_ONE
    int blendDestination = 771; // GL_ONE_MINUS_SRC_ALPHA
    std::string textureFileName;
    std::string textureImageData; // base64 of a (usually gzip-packed) picture; used when the file is missing

    // Gravity mode.
    float gravityX = 0.f, gravityY = 0.f;
    float speed = 0.f, speedVariance = 0.f;
    float radialAccel = 0.f, radialAccelVariance = 0.f;
    float tangentialAccel = 0.f, tangentialAccelVariance = 0.f;
    bool rotationIsDir = false;

    // Radius mode: particles circle the source while the radius goes from start to end.
    float startRadius = 0.f, startRadiusVariance = 0.f;
    float endRadius = 0.f, endRadiusVariance = 0.f;             // endRadius -1: keep the start radius
    float rotatePerSecond = 0.f, rotatePerSecondVariance = 0.f; // degrees
};

} // namespace eng::particle
