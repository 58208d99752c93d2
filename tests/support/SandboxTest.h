#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

/// Gives a test an empty folder, and fails it for any error in the log that it has not asked about.
class SandboxTest : public testing::Test {
protected:
    SandboxTest();
    ~SandboxTest() override;

    std::string pathOf(const std::string& name) const { return folder + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const;
    /// Empty for a file that is not there.
    std::string read(const std::string& name) const;

    /// How many warnings and errors held that text. They are forgotten, and so forgiven.
    int takeComplaints(const std::string& text);

    std::string folder;

private:
    struct Complaint {
        bool isError;
        std::string line;
    };

    std::mutex mutex;
    std::vector<Complaint> complaints;
};
