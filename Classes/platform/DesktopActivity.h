#pragma once

#include "engine/platform/Host.h"

/// Takes the activity's place on a desktop. Links open in the browser; notifications and advertisements
/// are only logged, and no video is ever loaded.
class DesktopActivity : public engine::Host {
public:
    bool call(const Method& method, const std::vector<Argument>& arguments) override;

    /// A call as it is logged: `push(Look at the poster., 8, 1)`.
    static std::string describe(const Method& method, const std::vector<Argument>& arguments);
};
