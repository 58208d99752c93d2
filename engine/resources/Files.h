#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Where resources are found and where the player's files go.
class Files {
public:
    Files(std::string resourceRoot, const std::string& writableDirectory);

    /// A name is looked for in each search path in turn, and last in the resource root itself.
    void addSearchPath(const std::string& directory);
    std::optional<std::string> find(const std::string& name);
    /// Like `find`, and logs an error for a name that is not there.
    std::optional<std::string> require(const std::string& name);
    /// The bytes of a required resource.
    std::optional<std::string> load(const std::string& name);

    /// Ends with a slash.
    const std::string& writablePath() const { return writablePath_; }

private:
    std::string root_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    std::unordered_map<std::string, std::string> found_;
};

Files& files();

std::string executableDirectory();
std::optional<std::string> readFile(const std::string& path);
/// Whatever goes wrong, and whenever, the file holds either all its old bytes or all the new ones.
/// A failure is logged.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace engine
