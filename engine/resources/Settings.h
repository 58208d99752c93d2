#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SaveFolder;

/// A few numbers and flags that last across runs. Each change goes to the disk at once.
class Settings {
public:
    using Values = std::map<std::string, int>;

    /// A missing file reads as empty. So does a damaged one, which is kept beside.
    Settings(SaveFolder& folder, std::string name);

    /// 0 for a key that has no value.
    int integer(const std::string& key) const;
    bool flag(const std::string& key) const { return integer(key) != 0; }
    void set(const std::string& key, int value) { set({{key, value}}); }
    /// Several values in one write.
    void set(const Values& changes);

    static std::optional<Values> parse(std::string_view text);

private:
    void save();

    SaveFolder& folder_;
    std::string name_;
    Values values_;
};

Settings& settings();

}  // namespace engine
