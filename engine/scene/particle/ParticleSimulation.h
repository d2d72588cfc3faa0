#pragma once
// The moving part of a particle system, free of any drawing: emission at the configured rate, ageing,
// motion in gravity or radius mode, and removal. Randomness comes from outside so runs can be replayed.
#include "engine/scene/particle/ParticleConfig.h"

#include <functional>
#include <vector>

namespace eng::particle {

struct Particle {
    float x = 0.f, y = 0.f;           // offset from the emitter at birth, in the emitter's units
    float startX = 0.f, startY = 0.f; // emitter reference position at birth (see update)
    ColorF color, deltaColor;
    float size = 0.f, deltaSize = 0.f;
    float rotation = 0.f, deltaRotation = 0.f; // degrees clockwise
    float timeToLive = 0.f;
    // gravity mode
    float dirX = 0.f, dirY = 0.f, radialAccel = 0.f, tangentialAccel = 0.f;
    // radius mode
    float angle = 0.f, radiansPerSecond = 0.f, radius = 0.f, deltaRadius = 0.f;
};

class ParticleSimulation {
public:
    // Uniform in [-1, 1]; one draw per varied quantity of each new particle.
    using Random = std::function<float()>;

    ParticleSimulation(ParticleConfig config, Random random);

    // One step. refX/refY is where the emitter stands now in the space its position type follows (the
    // world for free particles, the parent for relative ones); new particles keep it as their start.
    void update(float dt, float refX, float refY);

    // No more emission; live particles run out their lives.
    void stop();
    // Starts over: every live particle is dropped and emission begins again from time 0.
    void reset();

    bool isActive() const { return active_; }
    // True once a system of finite duration has stopped on its own and its last particle has died.
    bool isFinished() const { return endedByDuration_ && particles_.empty(); }

    const std::vector<Particle>& particles() const { return particles_; }
    const ParticleConfig& config() const { return config_; }

private:
    void emitOne(float refX, float refY);
    void advance(Particle& p, float dt) const;

    ParticleConfig config_;
    Random random_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool endedByDuration_ = false;
    float elapsed_ = 0.f;
    float emitCounter_ = 0.f;
};

} // namespace eng::particle
