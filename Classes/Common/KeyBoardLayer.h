#pragma once

#include "Common/BaseLayer.h"

/// A numeric keypad that slides up from the bottom of the screen and collects a passcode.
class KeyBoardLayer final : public BaseLayer {
public:
    static constexpr auto LAYER_NAME = "KeyBoardLayer.csb";
    static constexpr auto PASSCODE = "938264";

    static KeyBoardLayer* create() { return engine::create<KeyBoardLayer>(); }
    bool init();

    void show();
    /// A passcode that is complete but wrong is forgotten a second later; any other input stays.
    void close();
    const std::string& getInput() const { return input; }

private:
    static constexpr size_t maxDigits = 6;

    void setupButton(Widget* key);
    void type(const std::string& keyName);

    Node* keyPanel = nullptr;
    std::string input;
};
