#pragma once

#include <jni.h>

#include <string>

// Texts cross as UTF-16. What JNI calls UTF-8 is a dialect that has no characters beyond the basic plane.

/// A local reference; null, with an exception pending, if Java is out of memory.
jstring toJava(JNIEnv& env, const std::string& text);
/// Null counts as empty, and half a surrogate pair becomes U+FFFD.
std::string fromJava(JNIEnv& env, jstring text);
