#pragma once
// Holds the references that autorelease() gave away and releases them when drained. The director drains
// the pool at the end of every frame.
#include <vector>

namespace eng {

class Ref;

class AutoreleasePool {
public:
    // The engine has one pool, on the main thread.
    static AutoreleasePool& current();

    void add(Ref* object);
    // Releases every object added so far; objects autoreleased while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

} // namespace eng
