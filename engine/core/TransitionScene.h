#pragma once
// A scene that leads from the running scene to a new one over a duration. The director starts it: the
// outgoing scene is told its exit transition started, the incoming one enters at once (its actions and
// schedules run during the transition) while the outgoing keeps running; at the end the outgoing exits
// and is cleaned up, and the incoming is told its enter transition finished. The render module draws
// each kind from getProgress(), the two scenes and their parameters; by default both are visited, the
// incoming on top.
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace eng {

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return inScene_.get(); }
    // Null when the transition starts with no scene running.
    Scene* getOutScene() const { return outScene_.get(); }
    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    // 0 at the start, 1 at the end.
    float getProgress() const;
    bool isFinished() const { return elapsed_ + 1e-5f >= duration_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void update(float dt) override;

    // Called by the director.
    void start(Scene* outgoing);
    // Exits the outgoing scene, tells the incoming its transition finished and hands it back.
    RefPtr<Scene> finish();

protected:
    bool initWithDuration(float duration, Scene* incoming);

private:
    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0;
    float elapsed_ = 0;
};

} // namespace eng
