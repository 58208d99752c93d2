#include "engine/resources/Settings.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"

namespace engine {

Settings::Settings(SaveFolder& folder, std::string name) : folder_(folder), name_(std::move(name)) {
    using enum SavedFile::State;
    const SavedFile saved = folder_.read(name_);
    // One that cannot be read, or that another process holds, must stay as it is.
    if (saved.state == Missing || folder_.refusal()) return;
    const auto values = saved.state == Read ? parse(saved.bytes) : std::nullopt;
    if (values) {
        values_ = *values;
        return;
    }
    const auto copy = folder_.keepDamaged(name_);
    log::warning("%s%s is damaged%s; it is kept as %s, and the settings start afresh", folder_.path().c_str(),
                 name_.c_str(), saved.problem.empty() ? "" : (": " + saved.problem).c_str(),
                 copy.value_or("nothing").c_str());
    save();
}

int Settings::integer(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void Settings::set(const Values& changes) {
    for (const auto& [key, value] : changes) values_[key] = value;
    save();
}

void Settings::save() {
    folder_.write(name_, nlohmann::json(values_).dump(2) + "\n");
}

std::optional<Settings::Values> Settings::parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_number_integer()) return std::nullopt;
        if (value.get<double>() < INT_MIN || value.get<double>() > INT_MAX) return std::nullopt;
        values[key] = value.get<int>();
    }
    return values;
}

}  // namespace engine
