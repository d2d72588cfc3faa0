#pragma once
// Actions that happen at once.
#include "engine/action/Action.h"
#include "engine/base/Vec2.h"

#include <functional>
#include <utility>

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create();

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();

protected:
    void execute() override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();

protected:
    void execute() override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);

protected:
    void execute() override;

private:
    Vec2 position_;
};

class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);

protected:
    void execute() override;

private:
    bool flipped_ = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);

protected:
    void execute() override;

private:
    bool flipped_ = false;
};

// Removes the node from its parent (with clean-up by default, which stops its actions too).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

protected:
    void execute() override;

private:
    bool cleanup_ = true;
};

// Calls any callable; extra arguments are bound when the action is made (a member function pointer
// takes the object first).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    template <typename F, typename... Args> static CallFunc* create(F&& function, Args&&... args) {
        return create(std::function<void()>(
            [fn = std::forward<F>(function), ... bound = std::forward<Args>(args)]() mutable {
                std::invoke(fn, bound...);
            }));
    }

protected:
    void execute() override;

private:
    std::function<void()> function_;
};

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);

protected:
    void execute() override;

private:
    std::function<void(Node*)> function_;
};

} // namespace eng
