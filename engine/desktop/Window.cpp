/*
 * Connects to the display, opens a window and runs the loop that feeds input to the stage and
 * shows its picture. Each frame drains SDL's events, advances the stage by the time that has
 * passed, brings text input up to date, and draws only if the picture changed or the window was
 * exposed. Mouse events become touches in canvas coordinates, and keys and text go to the
 * keyboard. Drawing and both conversions between window and canvas rely on letterbox(), so they
 * must go on agreeing about where the canvas lies.
 */
#include "engine/desktop/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/audio/SoundOutput.h"
#include "engine/core/Log.h"
#include "engine/desktop/Quitting.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touches.h"
#include "engine/resources/Files.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// The touch id under which the mouse counts as a finger.
constexpr int MOUSE = 0;
/// Leaves room for the title bar and the desktop's panels.
constexpr float SHARE_OF_SCREEN = 0.9f;
// Added to the wait of each frame in the background, so the game goes on, but slowly.
constexpr auto BACKGROUND_NAP = std::chrono::milliseconds(100);

// The window that quitWithoutDisplay() acts on, since a static callback has no object of its own.
Window* shown = nullptr;

/// A text that SDL has handed over.
using SdlText = std::unique_ptr<char, decltype([](char* text) { SDL_free(text); })>;

// Takes any of these device files as a sign of a GPU. A path that cannot be examined counts as
// absent instead of throwing.
bool hasGpu() {
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                               [](const char* path) {
                                   std::error_code unreadable;
                                   return std::filesystem::exists(path, unreadable);
                               });
}

// SDL applies these attributes when it creates a window or context, so this has to run before
// SDL_CreateWindow().
void request(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

}  // namespace

bool openDisplay() {
    // Without a GPU, emulated OpenGL costs several times what the software renderer does.
    if (!hasGpu()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Long drafts then arrive whole as SDL_TEXTEDITING_EXT, which handle() takes beside the plain
    // event.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL's own would catch neither SIGHUP nor a window that is not open yet.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    catchQuitSignals();

    // With no display SDL falls back on drivers that show nothing, which only counts if they were asked for.
    const bool isAskedFor = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    // A failed start leaves the name empty, which leads to the error below.
    const std::string driver = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    // There is no window to act on yet; the constructor of Window passes quitWithoutDisplay()
    // later.
    if (driver == "x11") onDisplayLost(nullptr);
    if (!driver.empty() && (isAskedFor || (driver != "offscreen" && driver != "dummy"))) return true;
    log::error("there is no display to open a window on; start the game from a desktop session");
    return false;
}

// A canvas of 400 by 300 in a window of 1000 by 600 gets scale 2, the smaller of 2.5 and 2, and so
// 800 by 600 at (100, 0). Neither side falls below 1, because toCanvas() divides by both.
SDL_Rect letterbox(Size canvas, int width, int height) {
    const float scale = std::min(width / canvas.width, height / canvas.height);
    const int w = std::max(1L, std::lround(canvas.width * scale));
    const int h = std::max(1L, std::lround(canvas.height * scale));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

SDL_Rect startingSize(Size canvas) {
    SDL_Rect screen{0, 0, int(canvas.width), int(canvas.height)};
    SDL_GetDisplayUsableBounds(0, &screen);
    // A canvas of 800 by 1200 on a screen of 1920 by 1000 may be 800 wide and 900 high, so the
    // window opens at 600 by 900.
    return letterbox(canvas, std::min(canvas.width, screen.w * SHARE_OF_SCREEN),
                     std::min(canvas.height, screen.h * SHARE_OF_SCREEN));
}

SdlPtr<SDL_Renderer> createRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = nullptr;
    if (hasGpu())
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Also the way out when the accelerated renderer could not be created. If this fails too, the
    // result is null.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return SdlPtr<SDL_Renderer>(renderer);
}

Window::Window(Application& application, SoundOutput& sound) : application_(application), sound_(sound) {
    request(application.surfaceFormat());
    const SDL_Rect size = startingSize(stage().canvas());
    window_.reset(SDL_CreateWindow(stage().windowTitle().c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) output_ = createRenderer(window_.get());
    // Covers a failed window as well as a failed renderer. renderer_ stays empty, so isOpen() is
    // false, and the window is not registered for the loss of the display.
    if (!output_) {
        log::error("cannot open a window: %s", SDL_GetError());
        return;
    }
    renderer_.emplace(output_.get(), stage().canvas());
    SDL_StopTextInput();  // it starts out on
    shown = this;
    onDisplayLost(quitWithoutDisplay);
}

Window::~Window() {
    // Another window may have registered itself since, and must stay registered.
    if (shown == this) shown = nullptr;
}

void Window::quitWithoutDisplay() {
    if (!shown) return;
    // The same step with which run() ends, so the application hears of the background before the
    // saves are settled.
    shown->setInBackground(true);
    saves().settle();
}

void Window::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    auto last = Clock::now();
    for (float seconds = 0; frame(seconds);) {
        // Waits for what is left of the interval since the last frame began. At 20 ms a frame, one
        // that took 5 ms is followed by a sleep of 15; one that took 30 by none, and the next is
        // told 0.03 seconds.
        std::this_thread::sleep_until(last +
                                      std::chrono::round<Clock::duration>(Seconds(stage().frameInterval())));
        if (inBackground_) std::this_thread::sleep_for(BACKGROUND_NAP);
        const auto now = Clock::now();
        seconds = Seconds(now - std::exchange(last, now)).count();
    }
    // Quitting passes through the background too. If the window is there already, this does
    // nothing.
    setInBackground(true);
}

bool Window::frame(float seconds) {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Checked after the events and before the stage advances, so nothing more is played or drawn
    // once quitting is asked for.
    if (quitting_ || isQuitAsked()) return false;

    stage().advance(seconds);
    // Has to come before exposed_ is cleared below, because it reads that flag.
    followKeyboard();
    const bool changed = stage().isAnimating() && renderer_->update();
    // The exchange stands first so that the flag is cleared even when the picture has changed as
    // well.
    if (std::exchange(exposed_, false) || changed) present();
    return true;
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quitting_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEMOTION: touches().move(MOUSE, toCanvas(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 location = toCanvas(event.button.x, event.button.y);
            // A release counts wherever it happens, even over the black bars, so that a touch
            // begun on the canvas also ends. A press counts only on the canvas.
            if (event.type == SDL_MOUSEBUTTONUP) {
                touches().end(MOUSE, location);
            } else if (Rect{{}, stage().canvas()}.contains(location)) {
                touches().begin(MOUSE, location);
            }
            break;
        }
        case SDL_KEYDOWN: handleKey(event.key.keysym); break;
        case SDL_TEXTINPUT: keyboard().type(event.text.text); break;
        case SDL_TEXTEDITING: keyboard().compose(event.edit.text); break;
        // SDL leaves this text to the receiver to free, which SdlText does once compose() has
        // returned.
        case SDL_TEXTEDITING_EXT: keyboard().compose(SdlText(event.editExt.text).get()); break;
        case SDL_RENDER_TARGETS_RESET:
        // SDL reports that the contents of render targets, or all textures, are lost, so the
        // renderer is built anew on the same output.
        case SDL_RENDER_DEVICE_RESET: renderer_.emplace(output_.get(), stage().canvas()); break;
    }
}

void Window::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setInBackground(false); break;
    }
    // Set for every window event, a change of size among them, so that the next frame draws even
    // if the canvas looks the same.
    exposed_ = true;
}

void Window::handleKey(const SDL_Keysym& key) {
    static const std::map<SDL_Keycode, Key> KEYS = {
        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}};

    // Keys matter only while an input has the focus. Plain characters come separately, as
    // SDL_TEXTINPUT.
    if (!keyboard().isOpen()) return;
    if (key.sym == SDLK_v && key.mod & KMOD_CTRL)
        return keyboard().type(SdlText(SDL_GetClipboardText()).get());
    const auto found = KEYS.find(key.sym);
    if (found == KEYS.end()) return;
    // Enter with Shift types a line break; without it, the input gets the key itself.
    if (found->second == Key::Enter && key.mod & KMOD_SHIFT) return keyboard().type("\n");
    keyboard().press(found->second);
}

void Window::followKeyboard() {
    // An empty caret means that no input has the focus, so comparing the old with the new tells
    // when to switch text input on or off.
    const auto before = std::exchange(caret_, keyboard().caret());
    if (before && !caret_) SDL_StopTextInput();
    if (!before && caret_) SDL_StartTextInput();
    // Exposure counts as well: after a change of size the same caret on the canvas lies elsewhere
    // in the window.
    if (caret_ && (caret_ != before || exposed_)) {
        const SDL_Rect place = toWindow(*caret_);
        SDL_SetTextInputRect(&place);
    }
}

void Window::setInBackground(bool inBackground) {
    // Repeated events change nothing, so the application is told of the background and the
    // foreground strictly in turn.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    // A finger still down is let go here, so that no drag carries on across the switch.
    touches().cancelAll();
    sound_.setSuspended(inBackground);
    inBackground ? application_.enterBackground() : application_.enterForeground();
}

Vec2 Window::toCanvas(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Size canvas = stage().canvas();
    const SDL_Rect shown = letterbox(canvas, width, height);
    // Takes the middle of the pixel and turns y upwards. With a canvas of 400 by 300 in a window
    // of 1000 by 600, pixel (100, 0) becomes (0.25, 299.75). Locations over the bars fall outside
    // the canvas.
    return {(x + 0.5f - shown.x) * canvas.width / shown.w,
            canvas.height - (y + 0.5f - shown.y) * canvas.height / shown.h};
}

SDL_Rect Window::toWindow(const Rect& rect) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Size canvas = stage().canvas();
    const SDL_Rect shown = letterbox(canvas, width, height);
    // One scale does for both directions, as letterbox() keeps the canvas's proportions.
    const auto scaled = [&](float length) { return int(std::lround(length * shown.h / canvas.height)); };
    return {shown.x + scaled(rect.origin.x), shown.y + scaled(canvas.height - rect.top()),
            scaled(rect.size.width), scaled(rect.size.height)};
}

void Window::present() {
    int width = 0, height = 0;
    // Counted in pixels of the output, which on a high-density screen can be more than the window
    // units that mouse events use.
    SDL_GetRendererOutputSize(output_.get(), &width, &height);
    const SDL_Rect shown = letterbox(stage().canvas(), width, height);
    // Bars are left only if the picture falls short on one side; otherwise it covers everything
    // and needs no clearing.
    if (shown.w < width || shown.h < height) {
        SDL_SetRenderDrawColor(output_.get(), 0, 0, 0, 255);
        SDL_RenderClear(output_.get());
    }
    SDL_RenderCopy(output_.get(), renderer_->canvas(), nullptr, &shown);
    SDL_RenderPresent(output_.get());
    ++picturesShown_;
}

}  // namespace engine
