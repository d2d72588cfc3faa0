#pragma once
// Runs the game: owns the running scene and the engine's services, and advances everything by one frame
// in mainLoop(dt). A frame runs, in order: main-thread tasks, the scheduler, the actions, pending scene
// changes, the draw hook, and the autorelease pool. Hosts pass real frame times; tests pass fixed steps.
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/core/GLView.h"
#include "engine/scene/NodeServices.h"

#include <functional>
#include <memory>

namespace eng {

class ActionManager;
class EventDispatcher;
class InputRouter;
class Node;
class Scene;
class Scheduler;
class TaskQueue;
class TransitionScene;

// The provider of every node's services (NodeServices).
class Director : public NodeServices {
public:
    using DrawHook = std::function<void(Scene* runningScene)>;

    static Director* getInstance();
    // Back to a clean start (tests begin with it): scenes exited and released, services emptied, hooks
    // removed, settings at their defaults.
    void reset();

    void mainLoop(float dt);

    // Scenes. The first scene, and every replacement, takes over at the scene-change step of the next
    // frame; the last request of a frame wins. A transition scene leads over from the running one.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // Null before the first scene; the transition itself while one runs.
    Scene* getRunningScene() const;
    bool isInTransition() const;
    // Whether the node's scene has started to leave: from the moment another scene is asked for until
    // the scene is gone, the outgoing side of a transition included. Its actions keep running meanwhile.
    bool isLeaving(const Node* node) const;

    // Pausing stops actions and schedules; drawing and input go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // While stopped, frames do nothing but run main-thread tasks.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }
    // Asks the host to quit: the next frame exits the scenes, and the host stops once isEnding().
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    // The view; none until a host or the game sets one. Setting it makes its frame the visible size.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_.get(); }

    // The visible area in points; its origin is always (0,0).
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    Size getWinSize() const { return visibleSize_; }
    void setVisibleSize(const Size& size);

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    InputRouter* getInputRouter() const { return inputRouter_.get(); }
    TaskQueue* getTaskQueue() const { return taskQueue_.get(); }

    // Game time in seconds (scaled, not counting paused frames) and frames run.
    double getTotalTime() const { return totalTime_; }
    unsigned long long getTotalFrames() const { return totalFrames_; }

    // The running scene is drawn through this hook (connectDirectorToRenderer).
    void setDrawHook(DrawHook hook) { drawHook_ = std::move(hook); }
    // Textures no node uses are removed through this hook.
    void setPurgeTexturesHook(std::function<void()> hook) { purgeTexturesHook_ = std::move(hook); }
    void purgeUnusedTextures();

private:
    Director();
    NodeActions& nodeActions() override;
    NodeTimers& nodeTimers() override;
    NodeListeners& nodeListeners() override;
    EventDispatcher* nodeEventDispatcher() override { return eventDispatcher_.get(); }
    Size nodeVisibleSize() const override { return visibleSize_; }
    void applySceneChanges();
    void shutDownScenes();
    void dropPendingScene(Scene* keep);
    TransitionScene* runningTransition() const;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<InputRouter> inputRouter_;
    std::unique_ptr<TaskQueue> taskQueue_;

    RefPtr<GLView> view_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    Size visibleSize_;
    float animationInterval_ = 1.0f / 60;
    bool paused_ = false;
    bool animating_ = true;
    bool displayStats_ = false;
    bool ending_ = false;
    bool sceneLeft_ = false; // a scene was let go this frame: its memory goes back once freed
    double totalTime_ = 0;
    unsigned long long totalFrames_ = 0;
    DrawHook drawHook_;
    std::function<void()> purgeTexturesHook_;
};

} // namespace eng
