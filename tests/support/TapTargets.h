#pragma once

#include <set>
#include <string>

/// Gathers what is wrong with the widgets that wait for a tap: each must be as large as a fingertip, and must
/// itself get a touch at its centre.
class TapTargets {
public:
    /// Looks at those on stage now, except under a pop-up.
    void inspect();

    /// As `Scene.csb/a/b`.
    const std::set<std::string>& seen() const { return seen_; }
    const std::set<std::string>& faults() const { return faults_; }

private:
    std::set<std::string> seen_, faults_;
};
