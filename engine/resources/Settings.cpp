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
    if (saved.state == Read) values_ = intactOf(saved.bytes);
    const auto copy = folder_.keepDamaged(name_);
    log::warning("%s%s is damaged%s; it is kept as %s, and the settings keep %zu values that were whole",
                 folder_.path().c_str(), name_.c_str(),
                 saved.problem.empty() ? "" : (": " + saved.problem).c_str(),
                 copy.value_or("nothing").c_str(), values_.size());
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

namespace {

/// The values that are numbers of ours, and whether every value was.
std::pair<Settings::Values, bool> numbersOf(const nlohmann::json& object) {
    Settings::Values values;
    bool isEvery = true;
    for (const auto& [key, value] : object.items()) {
        const bool isOurs = value.is_number_integer() && value >= INT_MIN && value <= INT_MAX;
        if (isOurs) values[key] = value;
        isEvery = isEvery && isOurs;
    }
    return {values, isEvery};
}

}  // namespace

std::optional<Settings::Values> Settings::parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto [values, isEvery] = numbersOf(json);
    return isEvery ? std::optional(std::move(values)) : std::nullopt;
}

Settings::Values Settings::intactOf(std::string_view text) {
    // A file that was cut off reads whole up to the last comma before the cut; a comma in a string only
    // costs a try.
    constexpr int MOST_TRIES = 64;
    std::string whole(text);
    size_t end = whole.size();
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        const auto json = nlohmann::json::parse(whole, nullptr, false);
        if (json.is_object()) return numbersOf(json).first;
        const size_t comma = end > 0 ? whole.rfind(',', end - 1) : whole.npos;
        if (comma == whole.npos) break;
        whole.resize(comma);
        end = whole.size();
        whole += '}';
    }
    return {};
}

}  // namespace engine
