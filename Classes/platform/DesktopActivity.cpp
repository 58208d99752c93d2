/*
 * Stands in for the activity by logging each call and acting on jumpUrl alone.
 */
#include "platform/DesktopActivity.h"

#include "Common/Common.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

bool DesktopActivity::call(const Method& method, const std::vector<Argument>& arguments) {
    engine::log::debug("activity: %s", describe(method, arguments).c_str());
    if (method.name == "jumpUrl" && arguments.size() == 1) {
        const auto* link = std::get_if<std::string>(&arguments[0]);
        // A link with another scheme, or an argument that is not text, is logged and goes no
        // further.
        if (link && link->starts_with("https://")) engine::device().openLink(*link);
    }
    return false;
}

std::string DesktopActivity::describe(const Method& method, const std::vector<Argument>& arguments) {
    std::vector<std::string> texts;
    for (const Argument& argument : arguments) {
        const int* number = std::get_if<int>(&argument);
        // Whatever is not an int is read as a string; a third type in Argument would make this
        // throw.
        texts.push_back(number ? std::to_string(*number) : std::get<std::string>(argument));
    }
    return method.name + "(" + Vesk::Common::joinStrings(texts, ", ") + ")";
}
