/*
 * Drives the game frame by frame and passes touches and keys straight to the engine's input. The
 * clock moves only in frame, so a touch or key takes effect between two frames. Targets are
 * resolved afresh at each call against the stage as it stands, and the finger's last point is kept
 * because lifting it names none.
 */
#include "tools/replay/Player.h"

#include <cxxabi.h>

#include <cmath>

#include "Common/Common.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touches.h"
#include "engine/resources/Files.h"
#include "engine/scene/Stage.h"
#include "framework/GameScene.h"
#include "items/ItemListLayer.h"

namespace {

// Every touch shares this one id, so there is a single finger: lift it before putting it down
// again.
constexpr int FINGER = 0;

std::string classNameOf(const Node& node) {
    // The demangled name is in memory from malloc, hence the copy and the free. For a reference,
    // typeid gives the object's own class, not Node.
    char* readable = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
    std::string name = readable;
    std::free(readable);
    return name;
}

/// What is added later is drawn later.
Node* lastNamed(Node* node, const std::string& name) {
    // Children come before the node itself and the last child first, so the newest match wins, and
    // a nested one beats its ancestor.
    for (auto child = node->children().rbegin(); child != node->children().rend(); ++child) {
        if (Node* found = lastNamed(*child, name)) return found;
    }
    return node->name() == name ? node : nullptr;
}

}  // namespace

bool Player::Activity::call(const Method& method, const std::vector<Argument>& arguments) {
    // Noted before it is passed on, so the list has the call whoever answers it.
    calls.push_back(describe(method, arguments));
    return relay ? relay->call(method, arguments) : DesktopActivity::call(method, arguments);
}

Player::Player(const std::string& saveDirectory, uint32_t seed, engine::SoundOutput* speaker,
               bool savesInBackground)
    : device(seed),
      engine_({engine::executableDirectory(), saveDirectory, device, activity, speaker ? *speaker : sound,
               savesInBackground}) {
    static bool hasLaunched = false;
    // The flag is set before the launch, so a launch that is refused uses up the process's only
    // one as well.
    if (std::exchange(hasLaunched, true))
        throw Error("a process can launch the game only once; run tests through ctest");
    hasStarted = game_.launch();
}

void Player::frame(float seconds) {
    // The clock goes first, so that whatever runs in this frame already sees the new time.
    device.time += seconds;
    runFrame ? runFrame(seconds) : engine::stage().advance(seconds);
    if (afterFrame) afterFrame();
}

void Player::wait(float seconds) {
    // Rounded to whole frames: 0.15 seconds make 9, and less than half a frame makes none.
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) frame();
}

void Player::tap(const std::string& target) {
    // The target is resolved once, so the finger lifts where it went down even if the node moves
    // or vanishes in between.
    down(point(target));
    frame();
    up();
}

void Player::down(Vec2 point) {
    if (beforeTouch) beforeTouch();
    engine::touches().begin(FINGER, finger_ = point);
}

void Player::move(Vec2 point) {
    engine::touches().move(FINGER, finger_ = point);
}

void Player::up() {
    engine::touches().end(FINGER, finger_);
}

void Player::type(const std::string& text) {
    if (!engine::keyboard().isOpen()) throw Error("no edit box is open");
    engine::keyboard().type(text);
    engine::keyboard().press(engine::Key::Enter);
}

std::string Player::top() const {
    if (const GameScene* scene = GameScene::current()) return classNameOf(*scene->topView());
    return classNameOf(*SceneManager::getInstance()->currentScene);
}

Node* Player::find(const std::string& target) const {
    const size_t colon = target.find(':');
    // A target without a colon, such as a plain "320,568", names no node.
    if (colon == target.npos) return nullptr;
    const std::string scene = target.substr(0, colon), path = target.substr(colon + 1);

    if (scene == "item") {
        const ItemListLayer* bar = ItemManager::getInstance()->getItemListLayer();
        const auto item = static_cast<ItemType>(Vesk::Common::stoi(path));
        return bar && item != ItemType::NONE ? bar->getItemButton(item) : nullptr;
    }
    // Empty parts of the path are skipped, so "FrameLayer:" gives the root of that scene itself.
    // Once a part is missing, the result stays null.
    Node* found = lastNamed(engine::stage().scene(), scene + ".csb");
    for (const std::string& name : Vesk::Common::splitString(path, "/")) {
        if (found && !name.empty()) found = found->find(name);
    }
    return found;
}

Node& Player::node(const std::string& target) const {
    if (Node* found = find(target)) return *found;
    throw Error("there is no " + target + " (the top view is " + top() + ")");
}

Vec2 Player::point(const std::string& target) const {
    Vec2 point;
    char rest = 0;
    // The extra character catches anything after the second number: "320,568" reads two values and
    // is a point, while "320,568x" reads three and is looked up as a node.
    if (std::sscanf(target.c_str(), "%f,%f%c", &point.x, &point.y, &rest) == 2) return point;
    return node(target).boundsOnCanvas().centre();
}

engine::Bitmap Player::shoot() {
    // Made at the first picture and kept for later ones.
    if (!camera_) camera_.emplace();
    return camera_->shoot();
}
