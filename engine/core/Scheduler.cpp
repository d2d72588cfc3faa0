/*
 * Runs callbacks from one clock step: update() calls the per-frame updates first, then the keyed
 * timers that have come due. An Entry sits both in a run list (updates_ or timers_) and in
 * byTarget_, the index through which a target's entries are found, paused or ended. Removal only
 * marks an entry dead, and sweep() later takes it out of both places. While update() runs, new
 * entries wait in added_, so the run lists keep their size and order under its loops.
 */
#include "engine/core/Scheduler.h"

#include "engine/base/CallbackOwner.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <algorithm>

namespace eng {

// The target pointer is not owned: update() takes a reference only around a call, so a target's
// entries must be unscheduled before it is destroyed.
struct Scheduler::Entry {
    Callback callback;
    Ref* target = nullptr;
    std::string key; // empty for the per-frame update
    bool isUpdate = false;
    int priority = 0;
    float interval = 0;
    float delay = 0;
    unsigned repeat = 0; // further firings after the first
    unsigned fired = 0;
    float elapsed = 0;
    bool delayed = false; // waiting for its first firing
    bool paused = false;
    bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::add(std::shared_ptr<Entry> entry) {
    // Indexed even when the entry has to wait, so a callback can find, pause or unschedule what it
    // has just scheduled.
    byTarget_[entry->target].push_back(entry);
    if (updating_) {
        added_.push_back(std::move(entry));
        return;
    }
    if (entry->isUpdate) {
        // The place found is past all equal priorities: adding 0 to -1, 0, 5 puts it between 0 and
        // 5, which keeps ties in scheduling order.
        auto at = std::upper_bound(updates_.begin(), updates_.end(), entry->priority,
                                   [](int p, const std::shared_ptr<Entry>& e) { return p < e->priority; });
        updates_.insert(at, std::move(entry));
    } else {
        timers_.push_back(std::move(entry));
    }
}

// Dead entries stay indexed until a sweep, so they are skipped here. fn may change an entry but
// must not add to the index or sweep it, which would invalidate this loop.
void Scheduler::forEachOf(Ref* target, const std::function<void(Entry&)>& fn) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    for (const auto& e : it->second)
        if (!e->dead) fn(*e);
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    unschedule(key, target);
    auto e = std::make_shared<Entry>();
    e->callback = std::move(callback);
    e->target = target;
    e->key = key;
    e->interval = std::max(0.0f, interval);
    e->repeat = repeat;
    e->delay = std::max(0.0f, delay);
    // Without a positive delay the first firing waits for one whole interval.
    e->delayed = delay > 0;
    e->paused = paused;
    add(std::move(e));
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    forEachOf(target, [&](Entry& e) {
        if (!e.isUpdate && e.key == key) e.dead = dirty_ = true;
    });
}

bool Scheduler::isScheduled(const std::string& key, Ref* target) const {
    bool found = false;
    forEachOf(target, [&](Entry& e) { found = found || (!e.isUpdate && e.key == key); });
    return found;
}

void Scheduler::scheduleUpdate(Callback callback, Ref* target, int priority, bool paused) {
    unscheduleUpdate(target);
    auto e = std::make_shared<Entry>();
    e->callback = std::move(callback);
    e->target = target;
    e->isUpdate = true;
    e->priority = priority;
    e->paused = paused;
    add(std::move(e));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    forEachOf(target, [&](Entry& e) {
        if (e.isUpdate) e.dead = dirty_ = true;
    });
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    forEachOf(target, [&](Entry& e) { e.dead = dirty_ = true; });
}

void Scheduler::unscheduleAll() {
    for (auto& [target, entries] : byTarget_)
        for (auto& e : entries)
            e->dead = dirty_ = true;
    // During an update the marks are enough, since its loops skip dead entries, and erasing here
    // would shift the vectors under their indices.
    if (!updating_) sweep();
}

void Scheduler::pauseTarget(Ref* target) {
    forEachOf(target, [](Entry& e) { e.paused = true; });
}

void Scheduler::resumeTarget(Ref* target) {
    forEachOf(target, [](Entry& e) { e.paused = false; });
}

// False for a target with no live entries, and as soon as one of its entries is running.
bool Scheduler::isTargetPaused(Ref* target) const {
    bool any = false, paused = true;
    forEachOf(target, [&](Entry& e) {
        any = true;
        paused = paused && e.paused;
    });
    return any && paused;
}

std::size_t Scheduler::countEndingTimers() const {
    std::size_t n = 0;
    for (const auto* list : {&timers_, &added_})
        for (const auto& e : *list)
            n += !e->isUpdate && !e->dead && !e->paused && e->repeat != REPEAT_FOREVER ? 1 : 0;
    return n;
}

void Scheduler::sweep() {
    if (!dirty_) return;
    dirty_ = false;
    auto dead = [](const std::shared_ptr<Entry>& e) { return e->dead; };
    std::erase_if(updates_, dead);
    std::erase_if(timers_, dead);
    std::erase_if(added_, dead);
    for (auto it = byTarget_.begin(); it != byTarget_.end();) {
        std::erase_if(it->second, dead);
        it = it->second.empty() ? byTarget_.erase(it) : std::next(it);
    }
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    updating_ = true;
    auto fire = [](Entry& e, float elapsed) {
        RefPtr<Ref> keep(e.target); // the callback may remove the last other reference
        CallbackOwner owner(e.target);
        auto callback = e.callback; // and may unschedule itself
        callback(elapsed);
    };

    // Index loops: the vectors do not grow while updating (new entries wait in added_).
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        auto e = updates_[i];
        if (!e->dead && !e->paused) fire(*e, dt);
    }
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        auto e = timers_[i];
        // A paused timer gathers no time, so after a resume it waits out what was left.
        if (e->dead || e->paused) continue;
        e->elapsed += dt;
        float due = e->delayed ? e->delay : e->interval;
        if (e->elapsed + 1e-6f < due) continue;
        float passed = e->elapsed;
        // Keep the remainder so a timer does not drift, but fire at most once per update.
        e->elapsed = due > 0 ? std::min(e->elapsed - due, e->interval) : 0.0f;
        // A long step drops missed firings: with interval 0.5 and 1.3 elapsed, the remainder 0.8
        // is cut to 0.5 and then to 0, so the next firing is a full interval away.
        if (e->interval > 0 && e->elapsed >= e->interval) e->elapsed = 0;
        e->delayed = false;
        // The count excludes the first firing: with repeat 2, fired is 0, 1, then 2, and the third
        // call is the last.
        bool last = e->repeat != REPEAT_FOREVER && e->fired >= e->repeat;
        ++e->fired;
        // Marked before the call, so inside its last callback the key no longer counts as
        // scheduled.
        if (last) e->dead = dirty_ = true;
        fire(*e, passed);
    }

    // Cleared before the waiting entries are merged, or add() would put them straight back into
    // added_.
    updating_ = false;
    std::vector<std::shared_ptr<Entry>> added;
    added.swap(added_);
    for (auto& e : added) {
        if (e->dead) continue;
        // Re-enter through add() without indexing twice.
        auto& list = byTarget_[e->target];
        std::erase(list, e);
        add(e);
    }
    dirty_ = true;
    sweep();
}

} // namespace eng
