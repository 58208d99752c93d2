#include "engine/resources/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    operator int() const { return number_; }

private:
    int number_;
};

bool writeToDisk(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file) == 0;
}

}  // namespace

Files::Files(std::string resourceRoot, const std::string& writableDirectory)
    : root_(std::move(resourceRoot)), writablePath_(fs::path(writableDirectory) / "") {
    std::error_code error;
    fs::create_directories(writablePath_, error);
    if (error) log::warning("cannot make %s: %s", writablePath_.c_str(), error.message().c_str());
}

void Files::addSearchPath(const std::string& directory) {
    searchPaths_.push_back(root_ + "/" + directory);
    found_.clear();
}

std::optional<std::string> Files::find(const std::string& name) {
    if (const auto known = found_.find(name); known != found_.end()) return known->second;
    for (size_t i = 0; i <= searchPaths_.size(); ++i) {
        const std::string path = (i < searchPaths_.size() ? searchPaths_[i] : root_) + "/" + name;
        std::error_code unreadable;
        if (fs::is_regular_file(path, unreadable)) return found_[name] = path;
    }
    return std::nullopt;
}

std::optional<std::string> Files::require(const std::string& name) {
    auto path = find(name);
    if (!path) log::error("missing resource \"%s\"", name.c_str());
    return path;
}

std::optional<std::string> Files::load(const std::string& name) {
    const auto path = require(name);
    if (!path) return std::nullopt;
    auto bytes = readFile(*path);
    if (!bytes) log::error("cannot read %s", path->c_str());
    return bytes;
}

std::string executableDirectory() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::optional<std::string> readFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (file < 0) return std::nullopt;
    std::string bytes;
    char buffer[16384];
    while (const ssize_t count = read(file, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(buffer, count);
    }
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    if (!writeToDisk(draft, bytes) || readFile(draft) != bytes || rename(draft.c_str(), path.c_str()) != 0) {
        log::warning("cannot save %s: %s", path.c_str(), std::strerror(errno));
        unlink(draft.c_str());
        return false;
    }
    // The new name outlasts a power cut only once its directory is on the disk too.
    fsync(Descriptor(fs::path(path).parent_path(), O_RDONLY | O_DIRECTORY));
    return true;
}

}  // namespace engine
