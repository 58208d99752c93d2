/*
 * Gives the code one spelling for each file and node name, grouped by the screen it belongs to.
 * NAME is the .csb file of its screen, and the constants beside it name things used with that
 * screen. They are plain text that the compiler cannot check against the scene files, so a name
 * has to be changed in both places. The search paths are what lets files be named without their
 * directories.
 */
#pragma once

#include <array>
#include <string>

/// File names, and the names of the nodes in the scene files of the fixed screens.
namespace Constants {

namespace SearchPath {
// GameApplication adds these at launch, in this order. Subdirectories are listed beside their
// parents, so a new directory needs an entry of its own. The length is deduced, so no count has to
// be kept in step.
inline constexpr std::array LIST = {
    "res",
    "res/TitleScene",
    "res/TitleScene/Images",
    "res/GameScene",
    "res/GameScene/SettingLayer",
    "res/ClearScene",
    "res/ClearScene/Images",
    "res/GameScene/Images",
    "res/GameScene/Images/menu_icon/Buttons",
    "res/GameScene/Images/menu_icon/Labels",
    "res/GameScene/Images/number",
    "res/ObjectLayers",
    "res/ObjectLayers/Game",
    "res/ObjectLayers/Game/Images",
    "res/ObjectLayers/Bonus",
    "res/ObjectLayers/Bonus/Images",
    "res/ObjectLayers/Images",
    "res/ObjectLayers/View1",
    "res/ObjectLayers/View1/Images",
    "res/ObjectLayers/View2",
    "res/ObjectLayers/View2/Images",
    "res/ObjectLayers/View3",
    "res/ObjectLayers/View3/Images",
    "res/ObjectLayers/View4",
    "res/ObjectLayers/View4/Images",
    "res/ObjectLayers/View5",
    "res/ObjectLayers/View5/Images",
    "res/ObjectLayers/View6",
    "res/ObjectLayers/View6/Images",
    "res/ObjectLayers/Expansions",
    "res/ObjectLayers/Images/fusuma",
    "res/ObjectLayers/Bonus/Button",
    "res/Items",
    "res/Items/Images",
    "res/Images",
    "res/Sound",
    "res/Particle",
    "res/CsvData",
};
}

namespace ImageFileName {
// `inline` makes this one shared object however many files include the header. `auto` makes it a
// `const char*`, so == between such constants compares addresses; make a std::string of one to
// compare the text.
inline constexpr auto WHITE = "white.jpg";
inline constexpr auto CLEAR = "clear.png";
inline constexpr auto ARROW = "yajirushi03_tobidashi.png";
inline constexpr auto GAUGE = "powerGauge.png";
inline constexpr auto GAME_TITLE_EN_1 = "title_en_1.png";
inline constexpr auto GAME_TITLE_EN_2 = "title_en_2.png";
}  // namespace ImageFileName

namespace Particle {
// Property lists that describe an effect, so they cannot stand in where an image name is expected.
inline constexpr auto STAR = "star.plist";
inline constexpr auto INDICATOR = "indicator.plist";
}  // namespace Particle

namespace TitleScene {
// The namespace is named like the screen's class. With `using namespace Constants` the bare name
// could mean either where both are visible, so write the qualifier out.
inline constexpr auto NAME = "TitleScene.csb";
// The node called "name", not to be confused with NAME, which is the scene file.
inline constexpr auto TITLE_NAME = "name";
inline constexpr auto TITLE_CHANGE = "titleChange";
inline constexpr auto FADE = "fade";
inline constexpr auto CHALLENGE = "challenge";
}  // namespace TitleScene

namespace GameScene {
inline constexpr auto NAME = "GameScene.csb";
inline constexpr auto BACK = "back";
inline constexpr auto LEFT = "left";
inline constexpr auto RIGHT = "right";
inline constexpr auto FOOTER = "footer";
inline constexpr auto HEADER = "header";
inline constexpr auto LAYER = "layer";
}  // namespace GameScene

namespace ClearScene {
inline constexpr auto NAME = "ClearScene.csb";
inline constexpr auto TITLE = "title";
inline constexpr auto FRAME = "frame";
inline constexpr auto REVIEW = "review";
inline constexpr auto GINGER = "ginger";
inline constexpr auto BACKGROUND = "clear_back";
inline constexpr auto SENTENCE = "sentence";
inline constexpr auto LABEL = "label";
}  // namespace ClearScene

namespace CreditScene {
inline constexpr auto NAME = "CreditScene.csb";
// The same text as in ClearScene, but for a node of another scene file, so either can change
// without the other.
inline constexpr auto SENTENCE = "sentence";
}  // namespace CreditScene

namespace SplashScene {
inline constexpr auto NAME = "SplashScene.csb";
inline constexpr auto SPLASH = "splash";
}  // namespace SplashScene

namespace MenuLayer {
inline constexpr auto NAME = "MenuLayer.csb";
inline constexpr auto CLOSE = "close";
inline constexpr auto BACK = "back";
inline constexpr auto HINT = "hint";
// The text has to match the node letter for letter, whatever its spelling.
inline constexpr auto ABOUT_AS = "aboutAs";
inline constexpr auto OTHER_APP = "otherApp";
inline constexpr auto SHARE = "share";
inline constexpr auto REVIEW = "review";
inline constexpr auto RETRY = "retry";
inline constexpr auto HELP = "help";
inline constexpr auto SETTING = "setting";
inline constexpr auto MEMO = "memo";
inline constexpr auto LINE = "line";
inline constexpr auto BANNER = "banner";
// Unlike the other file names here, these two spell out their directory and so do not lean on the
// search paths.
inline constexpr auto PRIVACY_IMAGE = "res/yszc.png";
inline constexpr auto FOOTNOTE_IMAGE = "res/kfqq.png";
}  // namespace MenuLayer

namespace MemoLayer {
inline constexpr auto NAME = "MemoLayer.csb";
}

namespace ItemListLayer {
inline constexpr auto NAME = "ItemListLayer.csb";
inline constexpr auto ITEMLIST = "itemList";
inline constexpr auto MENU = "menu";
inline constexpr auto IMAGE = "itemImage";
// ITEM(3) is "item3". The number is not checked, so the caller must keep to those that the scene
// file has nodes for. The string is returned by value: store it before keeping a pointer from
// c_str().
inline std::string ITEM(int n) {
    return "item" + std::to_string(n);
}
}  // namespace ItemListLayer

namespace HintViewLayer {
inline constexpr auto NAME = "HintViewLayer.csb";
inline constexpr auto TEXT = "hintText";
inline constexpr auto TEXTURE = "hintTexture";
inline constexpr auto CLOSE = "close";
}  // namespace HintViewLayer

namespace ItemViewLayer {
inline constexpr auto NAME = "ItemViewLayer.csb";
// Differs from the LAYER of GameScene and of BonusListLayer, which is "layer", so the constants
// are not interchangeable.
inline constexpr auto LAYER = "itemViewLayer";
inline constexpr auto CLOSE = "close";
}  // namespace ItemViewLayer

namespace FrameLayer {
inline constexpr auto NAME = "FrameLayer.csb";
inline constexpr auto FRAME = "frame";
// These two begin with a capital, unlike the other node names here, and case counts.
inline constexpr auto YES = "Yes";
inline constexpr auto NO = "No";
inline constexpr auto TEXT = "text";
inline constexpr auto IMAGE = "image";
/// The English under the text, and under each button's title.
inline constexpr auto ENGLISH = "english";
}  // namespace FrameLayer

namespace TutorialLayer {
inline constexpr auto NAME = "TutorialLayer.csb";
inline constexpr auto TAP = "tap";
inline constexpr auto PRESS_HOLD = "press_hold";
inline constexpr auto SWIPE = "swipe";
inline constexpr auto MUSIC = "music";
inline constexpr auto HINT = "hint";
inline constexpr auto MEMO = "memo";
}  // namespace TutorialLayer

namespace BonusListLayer {
inline constexpr auto NAME = "BonusListLayer.csb";
inline constexpr auto LAYER = "layer";
inline constexpr auto LABEL = "label";
// Makes an image file name, not a node name. Numbers are not padded: 7 gives "number_7.png" and 10
// gives "number_10.png".
inline std::string NUMBER(int n) {
    return "number_" + std::to_string(n) + ".png";
}
}  // namespace BonusListLayer

namespace GameAdLayer {
inline constexpr auto NAME = "GameAdLayer.csb";
// Only the text has to match the scene file; the spelling of the constant matters to C++ code
// alone.
inline constexpr auto DISPLYA = "display";
}  // namespace GameAdLayer

namespace SettingLayer {
inline constexpr auto NAME = "SettingLayer.csb";
// Four screens have a CLOSE with this same text. A wrong qualifier would go unnoticed until one of
// them changes, so take the one of the screen at hand.
inline constexpr auto CLOSE = "close";
inline constexpr auto SE = "se";
inline constexpr auto BGM = "bgm";
inline constexpr auto LABEL = "label";
inline constexpr auto BLACK = "black";
inline constexpr auto BANNER = "banner";
}  // namespace SettingLayer

}  // namespace Constants
