/*
 * Reads the clocks and the memory figures of this process from the system. A Stopwatch takes both
 * clocks when it is made and tells the differences since then, so starting again means making a
 * new one.
 */
#include "tools/benchmark/Gauges.h"

#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

namespace {

double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double megabytesOf(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace

double Stopwatch::milliseconds() const {
    return wallClock() - start_;
}

double Stopwatch::load() const {
    // The process clock adds up all threads, so two that are busy throughout give 200.
    return 100 * (workClock() - workAtStart_) / milliseconds();
}

double Stopwatch::wallClock() {
    return millisecondsOn(CLOCK_MONOTONIC);
}

double Stopwatch::workClock() {
    return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double percentile(std::vector<float> values, double share) {
    // The place is rounded down: of 1000 values, 0.99 takes index 989. There must be at least one
    // value, or the size minus one wraps round.
    const auto place = values.begin() + static_cast<size_t>(share * (values.size() - 1));
    std::ranges::nth_element(values, place);
    return *place;
}

double residentMegabytes() {
    malloc_trim(0);
    return megabytesOf("VmRSS:");
}

double peakResidentMegabytes() {
    return megabytesOf("VmHWM:");
}
