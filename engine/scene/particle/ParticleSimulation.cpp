/*
 * Moves a set of particles forward in steps. A step emits the particles that are due, checks the
 * emitter's duration, ages and moves all particles, new ones included, and then removes the dead.
 * The random choices for a particle are made once at birth and stored in it as start values and
 * changes per second, so moving it later draws no random numbers. Emission time that has not yet
 * paid for a whole particle is carried over in a counter from step to step.
 */
#include "engine/scene/particle/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::particle {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

} // namespace

// maxParticles must not be negative, since it is cast to an unsigned size. update never goes
// beyond that count, so the reserved room lasts and emission does not reallocate.
ParticleSimulation::ParticleSimulation(ParticleConfig config, Random random)
    : config_(std::move(config)), random_(std::move(random)) {
    particles_.reserve(static_cast<size_t>(config_.maxParticles));
}

// Leaves endedByDuration_ alone, so a system stopped by hand does not report itself finished
// unless its duration had already run out.
void ParticleSimulation::stop() {
    active_ = false;
    emitCounter_ = 0.f;
}

void ParticleSimulation::reset() {
    active_ = true;
    endedByDuration_ = false;
    elapsed_ = 0.f;
    emitCounter_ = 0.f;
    particles_.clear();
}

void ParticleSimulation::update(float dt, float refX, float refY) {
    if (active_ && config_.emissionRate > 0.f) {
        // emitCounter_ holds unspent seconds, not particles. With a rate of 10 and a dt of 0.25,
        // 2.5 particles are due: 2 are emitted, they cost 0.2, and 0.05 stays for the next step.
        const int room = config_.maxParticles - static_cast<int>(particles_.size());
        if (room > 0) emitCounter_ += dt;
        // In double, so that absurd rates in a file cannot overflow the count.
        const double due = static_cast<double>(emitCounter_) * static_cast<double>(config_.emissionRate);
        const int count = room > 0 ? static_cast<int>(std::min(static_cast<double>(room), due)) : 0;
        for (int i = 0; i < count; ++i)
            emitOne(refX, refY);
        if (count > 0) emitCounter_ -= static_cast<float>(count / static_cast<double>(config_.emissionRate));
        // A full system does not save up a burst for when room frees.
        if (due >= room) emitCounter_ = std::min(emitCounter_, 1.f / config_.emissionRate);
    }
    // Comes after emission, so the step in which the duration runs out still emits for its whole
    // dt.
    if (active_) {
        elapsed_ += dt;
        if (config_.duration >= 0.f && elapsed_ > config_.duration) {
            active_ = false;
            endedByDuration_ = true;
        }
    }
    for (Particle& p : particles_)
        advance(p, dt);
    // A particle whose life is no longer than the step it was born in is gone before a caller can
    // see it.
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0.f; });
}

// The order of the random draws is part of the behaviour: moving, adding or dropping one changes
// every later value when a run is replayed from the same source.
void ParticleSimulation::emitOne(float refX, float refY) {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.f, c.life + c.lifeVariance * random_());
    const float life = p.timeToLive;
    // Change per second that leads from one value to the other over the life: size 10 to 30 in 4
    // seconds gives 5. A life of 0 gives 0 instead of a division by zero.
    auto perSecond = [life](float from, float to) { return life > 0.f ? (to - from) / life : 0.f; };

    p.x = c.sourcePositionVarianceX * random_();
    p.y = c.sourcePositionVarianceY * random_();
    p.startX = refX;
    p.startY = refY;

    ColorF start{clamp01(c.startColor.r + c.startColorVariance.r * random_()),
                 clamp01(c.startColor.g + c.startColorVariance.g * random_()),
                 clamp01(c.startColor.b + c.startColorVariance.b * random_()),
                 clamp01(c.startColor.a + c.startColorVariance.a * random_())};
    ColorF end{clamp01(c.endColor.r + c.endColorVariance.r * random_()),
               clamp01(c.endColor.g + c.endColorVariance.g * random_()),
               clamp01(c.endColor.b + c.endColorVariance.b * random_()),
               clamp01(c.endColor.a + c.endColorVariance.a * random_())};
    p.color = start;
    p.deltaColor = {perSecond(start.r, end.r), perSecond(start.g, end.g), perSecond(start.b, end.b),
                    perSecond(start.a, end.a)};

    p.size = std::max(0.f, c.startSize + c.startSizeVariance * random_());
    // Exactly -1 means keep the start size: deltaSize stays 0 and no random number is drawn.
    if (c.endSize != -1.f) {
        const float endSize = std::max(0.f, c.endSize + c.endSizeVariance * random_());
        p.deltaSize = perSecond(p.size, endSize);
    }
    p.rotation = c.startSpin + c.startSpinVariance * random_();
    p.deltaRotation = perSecond(p.rotation, c.endSpin + c.endSpinVariance * random_());

    const float angle = (c.angle + c.angleVariance * random_()) * kDegToRad;
    if (c.mode == EmitterMode::Gravity) {
        const float speed = c.speed + c.speedVariance * random_();
        p.dirX = std::cos(angle) * speed;
        p.dirY = std::sin(angle) * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVariance * random_();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * random_();
        // Directions count counter-clockwise but rotation counts clockwise, hence the minus:
        // straight up, (0, 1), gives -90.
        if (c.rotationIsDir) p.rotation = -std::atan2(p.dirY, p.dirX) / kDegToRad;
    } else {
        p.radius = c.startRadius + c.startRadiusVariance * random_();
        if (c.endRadius != -1.f)
            p.deltaRadius = perSecond(p.radius, c.endRadius + c.endRadiusVariance * random_());
        p.angle = angle;
        p.radiansPerSecond = (c.rotatePerSecond + c.rotatePerSecondVariance * random_()) * kDegToRad;
        // Replaces the offset drawn from the position variance above. The minus signs put angle 0
        // on the left: a radius of 50 starts at (-50, 0).
        p.x = -std::cos(p.angle) * p.radius;
        p.y = -std::sin(p.angle) * p.radius;
    }
    particles_.push_back(p);
}

void ParticleSimulation::advance(Particle& p, float dt) const {
    p.timeToLive -= dt;
    // Only marks the particle as dead by its time; update removes it after the loop, so the vector
    // is not changed while it is walked.
    if (p.timeToLive <= 0.f) return;
    if (config_.mode == EmitterMode::Gravity) {
        float rx = 0.f, ry = 0.f;
        const float length = std::hypot(p.x, p.y);
        // A particle exactly on the emitter has no outward direction, so only gravity acts on it.
        // Elsewhere the tangent is the outward direction turned a quarter counter-clockwise: (1,
        // 0) becomes (0, 1).
        if (length > 0.f) {
            rx = p.x / length;
            ry = p.y / length;
        }
        const float ax = rx * p.radialAccel - ry * p.tangentialAccel + config_.gravityX;
        const float ay = ry * p.radialAccel + rx * p.tangentialAccel + config_.gravityY;
        // Velocity changes before position, so the step already moves at the new speed: from rest,
        // with gravityY -100 and dt 0.1, dirY becomes -10 and y moves by -1.
        p.dirX += ax * dt;
        p.dirY += ay * dt;
        p.x += p.dirX * dt;
        p.y += p.dirY * dt;
    } else {
        p.angle += p.radiansPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.x = -std::cos(p.angle) * p.radius;
        p.y = -std::sin(p.angle) * p.radius;
    }
    p.color.r = clamp01(p.color.r + p.deltaColor.r * dt);
    p.color.g = clamp01(p.color.g + p.deltaColor.g * dt);
    p.color.b = clamp01(p.color.b + p.deltaColor.b * dt);
    p.color.a = clamp01(p.color.a + p.deltaColor.a * dt);
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

} // namespace eng::particle
