#include "engine/resources/Settings.h"

#include "tools/stress/fuzz/Fuzz.h"

using engine::Settings;

void fuzz(std::string_view bytes) {
    folder.write("settings.json", bytes);
    const Rig rig;
    const auto values = Settings::parse(bytes);
    require(values || rig.complaints > 0, "a damaged file is reported");

    Settings::Values expected = values.value_or(Settings::Values{});
    engine::settings().set("time", expected["time"] ^= 1);
    const auto saved = engine::readFile(folder.path() + "/settings.json");
    require(Settings::parse(*saved) == expected, "what is saved next reads back whole");
    forgetDamagedCopies();
}
