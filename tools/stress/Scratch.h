#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

/// A folder that is there for as long as this is.
class Scratch {
public:
    /// In memory by default, because every save is flushed to the disk.
    explicit Scratch(const std::string& parent = "/dev/shm") : path_(parent + "/lastbell-XXXXXX") {
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a folder in " + parent);
    }
    Scratch(const Scratch&) = delete;
    ~Scratch() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }
    void write(const std::string& name, std::string_view bytes) const {
        std::ofstream(path_ + "/" + name, std::ios::binary) << bytes;
    }

private:
    std::string path_;
};
