#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

int objectCount = 0;
std::vector<Object*> releasePool;

}  // namespace

Object::Object() {
    ++objectCount;
}

Object::~Object() {
    --objectCount;
}

void Object::release() {
    if (--references_ > 0) return;
    // Destructors call out, and must not find their way back to a half-destroyed object.
    if (alive_) *alive_ = false;
    delete this;
}

void Object::autorelease() {
    retain();
    releasePool.push_back(this);
}

void Object::drainReleasePool() {
    while (!releasePool.empty()) {
        for (Object* object : std::exchange(releasePool, {})) object->release();
    }
}

int Object::liveCount() {
    return objectCount;
}

}  // namespace engine
