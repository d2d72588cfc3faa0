#pragma once
// Time-driven callbacks: per-frame updates and keyed timers (interval, repeat count, first delay),
// grouped by target so a target can be paused, resumed or cleared as a whole. Callbacks added or removed
// while the scheduler runs take effect from the next update. A target is kept alive while its callback
// runs, so a callback may remove its own node. Removed callbacks are swept at the end of the next update.
#include "engine/scene/NodeServices.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Ref;

// Callback and REPEAT_FOREVER come with the node's view of the scheduler.
class Scheduler : public NodeTimers {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A keyed timer: fires after `delay`, then every `interval` (0 = every update), `repeat` more times
    // (0 = once). Scheduling an existing key of the target replaces that timer.
    void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key) override;
    void schedule(Callback callback, Ref* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, Ref* target) override;
    bool isScheduled(const std::string& key, Ref* target) const override;

    // A per-frame update; lower priority runs first, ties in the order of scheduling. Updates run before
    // keyed timers.
    void scheduleUpdate(Callback callback, Ref* target, int priority, bool paused) override;
    void unscheduleUpdate(Ref* target) override;

    void unscheduleAllForTarget(Ref* target) override;
    void unscheduleAll();

    void pauseTarget(Ref* target) override;
    void resumeTarget(Ref* target) override;
    bool isTargetPaused(Ref* target) const;

    // Keyed timers that will still fire and then end (a finite repeat count), not paused: work on its way,
    // as opposed to polls that run forever.
    std::size_t countEndingTimers() const;

    // Scales the time every callback sees (1 = real time); the director applies it to actions too.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);

private:
    struct Entry;
    void add(std::shared_ptr<Entry> entry);
    void forEachOf(Ref* target, const std::function<void(Entry&)>& fn) const;
    void sweep();

    std::vector<std::shared_ptr<Entry>> updates_;
    std::vector<std::shared_ptr<Entry>> timers_;
    std::vector<std::shared_ptr<Entry>> added_;
    std::unordered_map<Ref*, std::vector<std::shared_ptr<Entry>>> byTarget_;
    float timeScale_ = 1.0f;
    bool updating_ = false;
    bool dirty_ = false;
};

} // namespace eng
