/*
 * Implements the engine's device interface for the desktop, with a random number generator as its
 * only state.
 */
#pragma once

#include <random>

#include "engine/platform/Device.h"

namespace engine {

class DesktopDevice final : public Device {
public:
    double now() const override;
    uint32_t random() override { return generator_(); }
    std::string language() const override;
    void showMessageBox(const std::string& message, const std::string& title) override;
    void keepScreenOn(bool on) override;
    void openLink(const std::string& link) override;

private:
    // Seeded once, when the device is made; each call of `random` then moves it on and yields a
    // full 32 bits.
    std::mt19937 generator_{std::random_device{}()};
};

/// The application's own folder under $XDG_DATA_HOME.
std::string dataDirectory(const std::string& application);

}  // namespace engine
