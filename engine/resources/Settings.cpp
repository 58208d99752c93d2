#include "engine/resources/Settings.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"

namespace engine {

Settings::Settings(std::string path) : path_(std::move(path)) {
    const auto text = readFile(path_);
    if (!text) return;
    const auto values = parse(*text);
    if (!values) log::warning("%s is damaged; starting with default settings", path_.c_str());
    values_ = saved_ = values.value_or(Values{});
}

int Settings::integer(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void Settings::set(const Values& changes) {
    for (const auto& [key, value] : changes) values_[key] = value;
    if (values_ != saved_ && replaceFile(path_, nlohmann::json(values_).dump(2) + "\n")) saved_ = values_;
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
