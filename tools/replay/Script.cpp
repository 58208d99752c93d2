/*
 * Each script line is cut at its comment, split into a command word and the rest, and looked up in
 * one of two tables, one for commands that stand alone and one for those that take an argument.
 * The handlers drive the `Player` and leave what they print in a shared string, which is returned
 * afterwards. Unusable numbers, unknown commands and failed PNG writes leave as `Player::Error`.
 */
#include "tools/replay/Script.h"

#include <cmath>
#include <map>
#include <sstream>

#include "Common/Common.h"
#include "Common/Prelude.h"
#include "tools/replay/Autoplay.h"
#include "tools/replay/Player.h"

namespace {

// A button is asked for its child "title", any other node is taken as the text itself. If either
// is no `Text`, the cast gives null and the result is empty.
std::string textOf(const Node& node) {
    const auto* text =
        dynamic_cast<const Text*>(dynamic_cast<const Button*>(&node) ? node.find("title") : &node);
    return text ? Vesk::Common::replaceString(text->text(), "\n", "\\n") : "";
}

std::string describe(const Node& node) {
    const Rect box = node.boundsOnCanvas();
    std::ostringstream line;
    line << "visible=" << node.isShown() << " opacity=" << node.opacity()
         << " x=" << std::lround(box.centre().x) << " y=" << std::lround(box.centre().y)
         << " w=" << std::lround(box.size.width) << " h=" << std::lround(box.size.height)
         << " text=" << textOf(node);
    return line.str();
}

float secondsIn(const std::string& text) {
    char* end = nullptr;
    const float seconds = std::strtof(text.c_str(), &end);
    // Anything left after the number is refused, as in "1.5x". The range is tested in the negative
    // so that NaN, which fails every comparison, is refused too.
    if (*end || !(seconds >= 0 && seconds < 1e6)) throw Player::Error(text + " is no number of seconds");
    return seconds;
}

}  // namespace

std::string runLine(Player& player, const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string command, argument, printed;
    getline(words >> command >> std::ws, argument);
    // If nothing but blanks is left, `npos + 1` is 0 and the whole argument goes.
    argument.erase(argument.find_last_not_of(" \t\r") + 1);
    if (command.empty()) return "";

    const std::map<std::string, Callback> plain = {
        {"up", [&] { player.up(); }},
        {"autoplay", [&] { autoplay(player); }},
        {"background", [&] { player.background(); }},
        {"foreground", [&] { player.foreground(); }},
        {"top", [&] { printed = player.top() + "\n"; }},
    };
    const std::map<std::string, Callback> withArgument = {
        {"wait", [&] { player.wait(secondsIn(argument)); }},
        {"tap", [&] { player.tap(argument); }},
        {"down", [&] { player.down(player.point(argument)); }},
        {"move", [&] { player.move(player.point(argument)); }},
        {"type", [&] { player.type(Vesk::Common::replaceString(argument, "\\n", "\n")); }},
        {"show", [&] { printed = describe(player.node(argument)) + "\n"; }},
        {"shot",
         [&] {
             if (!player.shoot().writePng(argument)) throw Player::Error("cannot write " + argument);
         }},
    };

    // The argument alone picks the table, so a bare "tap" and "up 3" both end as "no such
    // command".
    const auto& commands = argument.empty() ? plain : withArgument;
    if (!commands.contains(command)) throw Player::Error("no such command");
    commands.at(command)();
    return printed;
}
