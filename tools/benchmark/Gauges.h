#pragma once

#include <vector>

/// Tells the time that has passed, and how much of it the process has spent working.
class Stopwatch {
public:
    double milliseconds() const;
    /// As a percentage of one core, with all threads counted.
    double load() const;

private:
    static double wallClock();
    static double workClock();

    double start_ = wallClock(), workAtStart_ = workClock();
};

/// The value that this share of the values does not exceed.
double percentile(std::vector<float> values, double share);

inline double median(std::vector<float> values) {
    return percentile(std::move(values), 0.5);
}

/// After the allocator has given back what it only keeps in hand, so that two readings can be compared.
double residentMegabytes();
double peakResidentMegabytes();
