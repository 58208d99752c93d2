/*
 * Makes a folder for each test and gathers the log's warnings and errors while the test runs. What
 * takeComplaints has not removed by the end is judged in the destructor, where errors fail the
 * test and warnings pass.
 */
#include "tests/support/SandboxTest.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"

namespace fs = std::filesystem;
using engine::log::Level;

SandboxTest::SandboxTest() {
    // In memory where possible: every save is flushed to the disk.
    folder =
        (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) / "lastbell-XXXXXX";
    // mkdtemp writes the real name over the X's in `folder`, on which the later paths are built.
    EXPECT_TRUE(mkdtemp(folder.data()));
    engine::log::setSink([this](Level level, const std::string& line) {
        const std::lock_guard lock(mutex);
        if (level >= Level::Warning) complaints.push_back({level == Level::Error, line});
    });
}

SandboxTest::~SandboxTest() {
    // The sink holds `this`, so it has to go before the complaints are read and destroyed.
    engine::log::setSink({});
    for (const auto& [isError, line] : complaints) EXPECT_FALSE(isError) << line;
    fs::remove_all(folder);
}

void SandboxTest::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(pathOf(name), std::ios::binary) << bytes;
}

std::string SandboxTest::read(const std::string& name) const {
    return engine::readFile(pathOf(name)).value_or("");
}

int SandboxTest::takeComplaints(const std::string& text) {
    const std::lock_guard lock(mutex);
    return std::erase_if(complaints,
                         [&](const Complaint& each) { return each.line.find(text) != each.line.npos; });
}
