#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// What the machine does for the game. Tests hand in one of their own.
class Device {
public:
    virtual ~Device() = default;

    /// Seconds since 1970.
    virtual double now() const = 0;
    virtual uint32_t random() = 0;
    /// The user's language as two letters: "en", "ja", "zh".
    virtual std::string language() const = 0;
    virtual void showMessageBox(const std::string& message, const std::string& title) = 0;
    virtual void keepScreenOn(bool on) = 0;
    virtual void openLink(const std::string& link) = 0;
};

Device& device();

}  // namespace engine
