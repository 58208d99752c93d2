/*
 * Formats printf-style messages and hands them, one at a time, to the installed sink or else to
 * standard error. One mutex guards both the sink and the output, while the debug switch is atomic
 * and read without it.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine::log {
namespace {

std::atomic<bool> debugEnabled = false;
std::mutex mutex;
Sink currentSink;

void write(Level level, const char* format, va_list arguments) {
    char* formatted = nullptr;
    if (vasprintf(&formatted, format, arguments) < 0) return;
    const std::string line = formatted;
    std::free(formatted);

    // Indexed by level, so the order must follow the enum.
    constexpr const char* PREFIXES[] = {"", "", "warning: ", "error: "};
    const std::lock_guard lock(mutex);
    // The sink runs with the mutex held, so it must neither log nor call `setSink`: the lock is
    // not recursive.
    if (currentSink) return currentSink(level, line);
    std::fprintf(stderr, "%s%s\n", PREFIXES[static_cast<int>(level)], line.c_str());
}

}  // namespace

// A macro, because `va_start` has to stand in the variadic function itself.
#define WRITE_ARGUMENTS(level)       \
    va_list arguments;               \
    va_start(arguments, format);     \
    write(level, format, arguments); \
    va_end(arguments)

void debug(const char* format, ...) {
    if (!debugEnabled) return;
    WRITE_ARGUMENTS(Level::Debug);
}

void info(const char* format, ...) {
    WRITE_ARGUMENTS(Level::Info);
}

void warning(const char* format, ...) {
    WRITE_ARGUMENTS(Level::Warning);
}

void error(const char* format, ...) {
    WRITE_ARGUMENTS(Level::Error);
}

void setDebugEnabled(bool enabled) {
    debugEnabled = enabled;
}

void setSink(Sink sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

}  // namespace engine::log
