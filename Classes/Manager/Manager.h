#pragma once

#include "engine/scene/Node.h"

/// A service of which there is one, made on first use and kept for the life of the process.
template <class Self, class Base = engine::Node>
class Manager : public Base {
public:
    static Self* getInstance() {
        static Self* const instance = create();
        return instance;
    }

    /// Null if `init` fails. The caller holds its one reference.
    static Self* create() {
        const engine::Ref<Self> manager = new Self;
        if (!manager->init()) return nullptr;
        manager->retain();
        return manager;
    }

    bool init() { return true; }
};
