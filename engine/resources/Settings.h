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

    /// A missing file reads as empty. A damaged one is kept beside, and what of it was whole is read.
    Settings(SaveFolder& folder, std::string name);

    /// 0 for a key that has no value.
    int integer(const std::string& key) const;
    bool flag(const std::string& key) const { return integer(key) != 0; }
    void set(const std::string& key, int value) { set({{key, value}}); }
    /// Several values in one write.
    void set(const Values& changes);

    static std::optional<Values> parse(std::string_view text);
    /// Of a damaged file, the values that were read whole: each a number followed by the next key or the
    /// end, as in a file that was cut off after it.
    static Values intactOf(std::string_view text);

private:
    void save();

    SaveFolder& folder_;
    std::string name_;
    Values values_;
};

Settings& settings();

}  // namespace engine
