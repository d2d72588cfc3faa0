#pragma once
// A particle system node made from a particle-designer description file. It emits and moves its
// particles every frame whether shown or not (so an emitter parked off screen runs on), draws them as
// textured quads (the picture named by the file, else the one packed inside it), and a system of finite
// duration removes itself from its parent once its last particle has died. A file that cannot be read gives
// an empty node that does nothing (and a line in the log).
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/particle/ParticleSimulation.h"

#include <memory>
#include <string>

namespace eng {

class ParticleSystem : public Node {
public:
    using PositionType = particle::PositionType;

    // Always a node (autoreleased): an empty one when the file is missing or malformed.
    static ParticleSystem* create(const std::string& plistFile);
    // From a description in memory; the texture file is looked up as it stands.
    static ParticleSystem* createWithConfig(const particle::ParticleConfig& config);

    // Stops emitting; live particles run out their lives.
    void stopSystem();
    // Drops every particle and starts emitting again from time 0 (also after stopSystem).
    void resetSystem();
    bool isActive() const;
    // True when the file could not be used: the node is empty.
    bool isEmpty() const { return !simulation_; }
    std::size_t getParticleCount() const;
    int getTotalParticles() const;
    float getDuration() const;

    // On by default: a finite system leaves its parent when done. Stopping by hand never removes it.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    PositionType getPositionType() const;
    // Starts the system over: live particles are dropped.
    void setPositionType(PositionType type);
    const BlendFunc& getBlendFunc() const { return blend_; }
    Texture2D* getTexture() const { return texture_.get(); }
    const particle::ParticleSimulation* getSimulation() const { return simulation_.get(); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    bool init() override { return true; }
    // `source` names the description (for the log and the key of an embedded picture).
    bool init(const particle::ParticleConfig& config, const std::string& textureFile,
              const std::string& source);

private:
    Vec2 referencePosition() const;

    std::unique_ptr<particle::ParticleSimulation> simulation_;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_;
    bool autoRemoveOnFinish_ = true;
};

// The name other engines give the quad-drawn particle system.
using ParticleSystemQuad = ParticleSystem;

} // namespace eng
