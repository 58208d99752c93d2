/*
 * Carries the activity's requests into the game: whatever shows or changes something goes through
 * the stage to the main thread, while logging and the language question are dealt with on the
 * caller's own thread.
 */
#include "platform/EntryPoints.h"

#include "Common/FrameLayer.h"
#include "Manager/ProgressManager.h"
#include "constants/MessageConstants.h"
#include "engine/platform/Device.h"
#include "engine/scene/Stage.h"

void EntryPoints::executeCpp(const std::string& text) {
    engine::log::info("%s", text.c_str());
}

void EntryPoints::provideIncentive() {
    engine::stage().onMainThread([] { ProgressManager::getInstance()->provideIncentive(); });
}

void EntryPoints::showFrameLayer() {
    engine::stage().onMainThread([] {
        FrameLayer::createWithText(
            FrameLayer::FrameType::ONE_BUTTON, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
            MessageConstants::FrameLayer::English::NOT_HINT_MOVIE, FrameLayer::fileName::WARNING);
    });
}

void EntryPoints::showAlert(const std::string& title) {
    // The title is captured by copy, because the lambda may run after the caller's string is gone.
    engine::stage().onMainThread([title] { engine::device().showMessageBox("", title); });
}

bool EntryPoints::isJapan() {
    return engine::device().language() == "ja";
}
