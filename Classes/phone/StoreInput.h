#pragma once

#include "framework/InputPad.h"
#include "phone/PasswordMessage.h"

/// The pad of seven letters that installs the trampoline game. It lies on the phone, not on the stack, and a
/// tap beside its buttons takes it away.
class StoreInput final : public InputPad {
public:
    using Letters = std::vector<std::string>;

    static constexpr auto LAYER_NAME = "StoreInput.csb";
    static constexpr int BUTTOM_NUM = 7;

    static constexpr auto START_INSTALL_JP = "安装开始";
    static constexpr auto START_INSTALL_EN = START_INSTALL_JP;
    static constexpr auto DEFALUT_MESSAGE_JP = "想打开这个应用\n\n需要输入密码";
    static constexpr auto DEFALUT_MESSAGE_EN = DEFALUT_MESSAGE_JP;
    static constexpr auto ERROR_MESSAGE_JP = "密码错误";
    static constexpr auto ERROR_MESSAGE_EN = "密码错误.";
    /// The messages as the screen shows them, each with its English line.
    static constexpr PasswordMessage::Line START_INSTALL{START_INSTALL_JP, "Installation started"};
    static constexpr PasswordMessage::Line DEFALUT_MESSAGE{DEFALUT_MESSAGE_JP,
                                                           "Enter the password to open this app"};
    static constexpr PasswordMessage::Line ERROR_MESSAGE{ERROR_MESSAGE_JP, "Wrong password"};

    /// Each button's letters. The last of them only comes round once the remote has been used.
    static inline const std::vector<Letters> PATTERN{
        {"S", "M", "I", "X", "B"}, {"c", "t", "r", "y", "i"}, {"r", "a", "u", "s", "q"},
        {"e", "b", "a", "d", "s"}, {"e", "t", "u", "i", "v"}, {"n", "e", "p", "n", "k"},
        {"!", "y", "z", "m", "t"},
    };
    static inline const Letters CORRECT_PASSWORDS{"S", "t", "u", "d", "e", "n", "t"};
    static inline const Letters DEFAULT_PASSWORDS{"S", "c", "r", "e", "e", "n", "!"};
    static inline Letters currentPassword = DEFAULT_PASSWORDS;

    static StoreInput* create() { return engine::create<StoreInput>(); }
    bool init();

    void showInstallMessage();
    void showErrorMessage();
    Text* getAlartLabel() const { return child(ObjectName::ALART)->child<Text>(ObjectName::LABEL); }
    void setAlartMessage(std::string text) { getAlartLabel()->setText(std::move(text)); }

private:
    void showButton(int index) override;
    void press(int index) override { setNextString(button(index), index); }
    bool isOnAnswer() const override { return currentPassword == CORRECT_PASSWORDS; }
    void giveIn() override { showInstallMessage(); }
    void close() override;

    /// A button's tag is the place of its letter in its list.
    static void setNextString(Widget* button, int index);
};
