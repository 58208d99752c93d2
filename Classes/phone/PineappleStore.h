/*
 * Declares the store page together with its texts, names and password. The tables are tied to the
 * scene and to the links by position and length, so a change to one has to be matched in the
 * others. Games are numbered from 1 throughout, as are the widgets they belong to.
 */
#pragma once

#include <array>

#include "framework/ObjectLayer.h"
#include "phone/PasswordMessage.h"

/// The phone laid out as an app store: the two games, and a ranking of other titles. Nothing opens it.
class PineappleStore final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "PineappleStore.csb";

    // Button texts for a game that is not installed yet and for one that is.
    static constexpr auto GET = "获得";
    static constexpr auto OPEN = "打开";
    static constexpr auto START_INSTALL_JP = "开始安装";
    static constexpr auto START_INSTALL_EN = START_INSTALL_JP;
    static constexpr auto DEFALUT_MESSAGE_JP = "输入密码以解锁程序";
    static constexpr auto DEFALUT_MESSAGE_EN = DEFALUT_MESSAGE_JP;
    static constexpr auto ERROR_MESSAGE_JP = "密码错误";
    static constexpr auto ERROR_MESSAGE_EN = ERROR_MESSAGE_JP;
    /// The messages as the screen shows them, each with its English line.
    static constexpr PasswordMessage::Line START_INSTALL{START_INSTALL_JP, "Starting the install"};
    static constexpr PasswordMessage::Line DEFALUT_MESSAGE{DEFALUT_MESSAGE_JP,
                                                           "Enter the password to unlock"};
    static constexpr PasswordMessage::Line ERROR_MESSAGE{ERROR_MESSAGE_JP, "Wrong password"};
    static constexpr auto GO_STORE_JP = "是否前往商店?";
    static constexpr auto GO_STORE_EN = GO_STORE_JP;

    // One string for each character, in the order of the word.
    static constexpr std::array PASSWORD{"S", "c", "h", "o", "o", "l"};
    // The length decides how many entries `setupTodaysApp` connects. A third name would need a
    // third widget in the scene, and `isInstalled` and `isWon` would treat it as game 2.
    static constexpr std::array GAME_NAMES_EN{"Eraser Rally", "Trampoline"};
    static constexpr std::array APP_NAMES_EN{
        "Lighthouse", "Night Train", "Bakery",      "Greenhouse", "Observatory", "Toy Shop", "Post Office",
        "Bathhouse",  "Aquarium",    "Clock Tower", "Campsite",   "Attic",       "Orchard",
    };

    static PineappleStore* create() { return engine::create<PineappleStore>(); }
    bool init();
    void loadLayer() override;
    using ObjectLayer::close;
    // Declaring this would hide the base class's `close` overloads, hence the using-declaration
    // above.
    void close();

    /// Opens the password pad.
    void showAlart();
    /// Asks whether to follow the link.
    void showAlart(std::string link);
    // Static, so the alert's handlers need to capture the widget but not the page.
    static void closeAlart(Widget* alert);

    void showInstallMessage();
    void showErrorMessage();
    Text* getAlartLabel() const;
    void setAlartMessage(std::string text) { getAlartLabel()->setText(std::move(text)); }

private:
    void setupTodaysApp();
    void setupRankingApp();
    Node* setupList(int tag);
    void openApp(int number);
    void playReward(int number, ConditionType shown);
};
