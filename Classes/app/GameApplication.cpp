#include "app/GameApplication.h"

#include "Manager/AdManager.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/TextureManager.h"
#include "constants/Constants.h"
#include "data/Hint.h"
#include "engine/platform/Device.h"
#include "engine/resources/Files.h"
#include "engine/scene/Stage.h"
#include "framework/GameScene.h"
#include "platform/NativeLauncher.h"

bool GameApplication::launch() {
    engine::stage().setCanvas(CANVAS, "Last Bell 放学铃");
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
