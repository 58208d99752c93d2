#pragma once

#include <optional>

#include "engine/desktop/Renderer.h"
#include "engine/platform/Application.h"

namespace engine {

/// Connects to the display; false, with a message, if there is none. From then on the signals that ask a
/// program to end, and the loss of the display, end the game as closing its window does.
bool openDisplay();

/// Where the whole canvas goes in a window of that size: as large as fits, and centred.
SDL_Rect letterbox(Size canvas, int width, int height);

/// The canvas's own size, or as much of that as the screen has room for.
SDL_Rect startingSize(Size canvas);

/// On the GPU if there is one, else in software.
SdlPtr<SDL_Renderer> createRenderer(SDL_Window* window);

class SoundOutput;

/// Shows the stage of a launched application, with the mouse as the finger.
class Window {
public:
    Window(Application& application, SoundOutput& sound);
    Window(const Window&) = delete;
    ~Window();

    bool isOpen() const { return renderer_.has_value(); }
    /// Runs frames until the window is closed or the process is asked to end.
    void run();
    /// One frame: input, time, picture. False once it is time to quit.
    bool frame(float seconds);
    /// A frame that looks like the last one shows none.
    uint64_t picturesShown() const { return picturesShown_; }
    const Renderer& renderer() const { return *renderer_; }

private:
    /// Saves as quitting does, with nothing drawn: the display is gone.
    static void quitWithoutDisplay();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_Keysym& key);
    void followKeyboard();
    void setInBackground(bool inBackground);
    Vec2 toCanvas(int x, int y) const;
    SDL_Rect toWindow(const Rect& rect) const;
    void present();

    Application& application_;
    SoundOutput& sound_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> output_;
    std::optional<Renderer> renderer_;
    /// What the input method was last told; nothing while text input is off.
    std::optional<Rect> caret_;
    uint64_t picturesShown_ = 0;
    bool exposed_ = true;
    bool inBackground_ = false;
    bool quitting_ = false;
};

}  // namespace engine
