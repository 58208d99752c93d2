/*
 * Starts the game and handles its way into the background and back. Launch gives up early if the
 * saves are refused, then sets the callbacks for failed saves and broken files, prepares the stage
 * and shows the title. Warnings need a scene to appear in, so broken files found before that are
 * remembered and told afterwards. Going into the background saves and leaves a reminder, which
 * coming back cancels.
 */
#include "app/GameApplication.h"

#include "Common/FrameLayer.h"
#include "Manager/AdManager.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/TextureManager.h"
#include "constants/Constants.h"
#include "constants/MessageConstants.h"
#include "data/Hint.h"
#include "engine/platform/Device.h"
#include "engine/resources/Files.h"
#include "engine/scene/Stage.h"
#include "framework/GameScene.h"
#include "platform/NativeLauncher.h"

namespace {

constexpr auto TITLE = "Last Bell 放学铃";
constexpr auto CANNOT_START =
    "放学铃无法启动，存档没有被改动。\nLast Bell cannot start. Its save is as it was.\n\n";

// Returns false every time, so that launch can return its result directly. It uses a message box
// of the device because there is no scene yet to hold a frame.
bool refuseToStart(const std::string& why) {
    engine::log::warning("%s", why.c_str());
    engine::device().showMessageBox(CANNOT_START + why, TITLE);
    return false;
}

/// Whether it could be shown: before the first scene there is nowhere to.
bool warn(const std::string& text, const std::string& english) {
    auto* frame = FrameLayer::createWithText(FrameLayer::FrameType::ONE_BUTTON, text, english,
                                             FrameLayer::fileName::WARNING);
    // A frame without a parent was made but joined no scene, so it counts as not shown.
    return frame && frame->parent();
}

bool tellOfFailedSave() {
    namespace Message = MessageConstants::FrameLayer;
    return engine::saves().isLost() ? warn(Message::SAVES_LOST, Message::English::SAVES_LOST)
                                    : warn(Message::SAVE_FAILED, Message::English::SAVE_FAILED);
}

/// Those that could not be shown yet, for want of a scene.
std::vector<std::string> untoldBrokenFiles;

void tellOfBrokenFile(const std::string& name) {
    namespace Message = MessageConstants::FrameLayer;
    if (!warn(Message::BROKEN_FILE + name, Message::English::BROKEN_FILE + name))
        untoldBrokenFiles.push_back(name);
    // A picture is found broken once it is made, which may be after its view has opened.
    engine::stage().post([] {
        if (GameScene* scene = GameScene::current()) scene->closeBrokenViews();
    });
}

std::string brokenFiles() {
    std::string names;
    // Two names come out as "a.csv, b.csv"; the text is empty if nothing is broken.
    for (const std::string& name : engine::files().broken()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

}  // namespace

bool GameApplication::launch() {
    // Before anything is written.
    if (const auto& why = engine::saves().refusal()) return refuseToStart(*why);
    // Both callbacks are set before the managers are fetched and the title is built, so that
    // trouble there already reaches them.
    engine::saves().onFailure = tellOfFailedSave;
    engine::files().onBroken = tellOfBrokenFile;

    engine::stage().setCanvas(CANVAS, TITLE);
    SoundManager::getInstance();
    AdManager::getInstance();
    engine::device().keepScreenOn(true);
    engine::stage().setFrameInterval(1.f / 60);

    for (const char* directory : Constants::SearchPath::LIST) {
        engine::log::debug("%s", directory);
        engine::files().addSearchPath(directory);
    }
    // Comes after the search paths, since TextureManager asks for files such as "FileName.csv" by
    // bare name.
    TextureManager::getInstance();
    engine::Scene* title = SceneManager::getInstance()->scene(SceneType::TITLE);
    if (!title) return refuseToStart("the title cannot be shown: a game file is broken: " + brokenFiles());
    engine::stage().show(title);
    // The list is emptied before the loop begins, so a name that still cannot be shown may be
    // pushed back without disturbing the iteration.
    for (const std::string& name : std::exchange(untoldBrokenFiles, {})) tellOfBrokenFile(name);
    // Said once, and played on: only a second copy of the game would be harmed.
    namespace Message = MessageConstants::FrameLayer;
    if (engine::saves().unguarded()) warn(Message::SAVES_UNGUARDED, Message::English::SAVES_UNGUARDED);
    return true;
}

void GameApplication::enterBackground() {
    engine::stage().setAnimating(false);
    // An earlier reminder is withdrawn first, so that it does not outlast the hint it was about.
    NativeLauncher::cancel();
    CsvManager::getInstance()->saveAll();

    // No hint is looked up in the bonus phase, so no reminder is left then.
    const Hint* hint = isCleared() ? nullptr : ProgressManager::getInstance()->getHint();
    if (hint) NativeLauncher::push(10, hint->getHintText(), 0);
    if (GameScene* scene = GameScene::current()) scene->save();
}

void GameApplication::enterForeground() {
    engine::stage().setAnimating(true);
    engine::log::debug("App delegate");
    NativeLauncher::cancel();
}
