/*
 * Starts an engine on the bytes as its settings file and changes one value, then checks the saved
 * file, its cut-off beginnings and what a second engine reads from it.
 */
#include "engine/resources/Settings.h"

#include "tools/stress/fuzz/Fuzz.h"

using engine::Settings;

void fuzz(std::string_view bytes) {
    folder.write("settings.json", bytes);
    Settings::Values expected;
    {
        const Rig rig;
        const auto values = Settings::parse(bytes);
        require(values || rig.complaints > 0, "a damaged file is reported");
        expected = values ? *values : Settings::intactOf(bytes);
        // Flipping the lowest bit always gives a value other than the loaded one, such as 4 for 5,
        // or 1 where there was none, so there is a change to save.
        engine::settings().set("time", expected["time"] ^= 1);
    }
    const std::string saved = engine::readFile(folder.path() + "/settings.json").value_or("");
    require(Settings::parse(saved) == expected, "what is saved next reads back whole");

    // Wherever the file that the game writes is cut off, what is kept of it was in it.
    constexpr size_t MOST_CUTS = 256;
    // The step grows with the file to keep within that number: 1000 bytes give a step of 4, and so
    // 250 cuts.
    for (size_t cut = 0; cut < saved.size(); cut += saved.size() / MOST_CUTS + 1) {
        for (const auto& [key, value] : Settings::intactOf(saved.substr(0, cut))) {
            const auto whole = expected.find(key);
            require(whole != expected.end() && whole->second == value, "a cut-off file keeps whole values");
        }
    }
    {
        const Rig rig;
        for (const auto& [key, value] : expected)
            require(engine::settings().integer(key) == value, "the next start reads what was saved");
        require(rig.complaints == 0, "what was saved needs no mending");
    }
    forgetDamagedCopies();
}
