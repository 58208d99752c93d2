#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A few numbers and flags that last across runs. Each change goes to the disk at once.
class Settings {
public:
    using Values = std::map<std::string, int>;

    /// A missing or damaged file reads as empty.
    explicit Settings(std::string path);

    /// 0 for a key that has no value.
    int integer(const std::string& key) const;
    bool flag(const std::string& key) const { return integer(key) != 0; }
    void set(const std::string& key, int value) { set({{key, value}}); }
    /// Several values in one write.
    void set(const Values& changes);

    static std::optional<Values> parse(std::string_view text);

private:
    std::string path_;
    Values values_;
    Values saved_;
};

Settings& settings();

}  // namespace engine
