#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Lives for as long as a `Ref` holds it. For the main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++references_; }
    void release();
    /// Keeps a new object until the end of the frame, which is time enough to find it an owner.
    void autorelease();

    static void drainReleasePool();
    /// How many objects exist; leak checks compare it.
    static int liveCount();

private:
    template <class T>
    friend class Weak;

    int references_ = 0;
    std::shared_ptr<bool> alive_;  // made for the first weak handle
};

/// An owning pointer.
template <class T>
class Ref {
public:
    Ref(T* object = nullptr) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() {
        if (object_) object_->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_;
};

/// A pointer that turns null just before its object is destroyed.
template <class T>
class Weak {
public:
    Weak(T* object = nullptr) : object_(object) {
        if (!object) return;
        std::shared_ptr<bool>& alive = static_cast<Object*>(object)->alive_;
        if (!alive) alive = std::make_shared<bool>(true);
        alive_ = alive;
    }

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_;
    std::shared_ptr<bool> alive_;
};

/// Constructs an auto-released object.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    object->autorelease();
    return object;
}

/// Two-phase creation: an auto-released object on which `initialise` has succeeded, or null.
template <class T, class Initialise, class... Arguments>
T* createWith(Initialise initialise, Arguments&&... arguments) {
    const Ref<T> object = new T;
    if (!(object.get()->*initialise)(std::forward<Arguments>(arguments)...)) return nullptr;
    object->autorelease();
    return object;
}

/// Two-phase creation through `T::init()`.
template <class T>
T* create() {
    return createWith<T>(static_cast<bool (T::*)()>(&T::init));
}

}  // namespace engine
