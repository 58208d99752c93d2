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

bool refuseToStart(const std::string& why) {
    engine::log::warning("%s", why.c_str());
    engine::device().showMessageBox(CANNOT_START + why, TITLE);
    return false;
}

/// Whether it could be shown: before the first scene there is nowhere to.
bool tellOfFailedSave() {
    namespace Message = MessageConstants::FrameLayer;
    auto* frame = FrameLayer::createWithText(FrameLayer::FrameType::ONE_BUTTON, Message::SAVE_FAILED,
                                             FrameLayer::fileName::WARNING);
    if (frame) frame->setMessage(Message::EN_SAVE_FAILED);
    return frame && frame->parent();
}

}  // namespace

bool GameApplication::launch() {
    // Before anything is written.
    if (const auto& why = engine::saves().refusal()) return refuseToStart(*why);
    engine::saves().onFailure = tellOfFailedSave;

    engine::stage().setCanvas(CANVAS, TITLE);
    SoundManager::getInstance();
    AdManager::getInstance();
    engine::device().keepScreenOn(true);
    engine::stage().setFrameInterval(1.f / 60);

    for (const char* directory : Constants::SearchPath::LIST) {
        engine::log::debug("%s", directory);
        engine::files().addSearchPath(directory);
    }
    TextureManager::getInstance();
    engine::stage().show(SceneManager::getInstance()->scene(SceneType::TITLE));
    return true;
}

void GameApplication::enterBackground() {
    engine::stage().setAnimating(false);
    NativeLauncher::cancel();
    CsvManager::getInstance()->saveAll();

    const Hint* hint = isCleared() ? nullptr : ProgressManager::getInstance()->getHint();
    if (hint) NativeLauncher::push(10, hint->getHintText(), 0);
    if (GameScene* scene = GameScene::current()) scene->save();
}

void GameApplication::enterForeground() {
    engine::stage().setAnimating(true);
    engine::log::debug("App delegate");
    NativeLauncher::cancel();
}
