#pragma once
// Intrusive reference counting. An object starts with one reference owned by whoever made it; static
// factories hand that reference to the autorelease pool, so a created object lives until the end of the
// frame unless someone (a parent, an action manager, a RefPtr) retains it.

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Gives one reference to the current autorelease pool; it is released when the pool is drained.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned referenceCount_ = 1;
};

} // namespace eng

namespace eng {

// Hands a new object's creation reference to the autorelease pool.
template <typename T> T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// The usual static-factory body: make a T, initialise it with the arguments, hand it to the autorelease
// pool. A failed init() gives nullptr and leaves nothing behind.
template <typename T, typename... Args> T* createObject(Args&&... args) {
    T* object = new T;
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace eng
