#pragma once

#include <jni.h>

#include "engine/platform/Host.h"

/// Calls static methods in a Java virtual machine. A class or a method that is missing, or one that throws,
/// answers false and leaves no trace.
class JavaHost final : public engine::Host {
public:
    explicit JavaHost(JavaVM& machine) : machine_(machine) {}

    bool call(const Method& method, const std::vector<Argument>& arguments) override;

private:
    JavaVM& machine_;
};
