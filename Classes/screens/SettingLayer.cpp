/*
 * Lets two sliders set the volumes in steps of ten percent. setupSlider loads the stored values,
 * update applies the music slider and snaps both on every frame, and close stores them before the
 * panel fades out. The sound effect slider has no effect here until it is stored.
 */
#include "screens/SettingLayer.h"

#include "Manager/AdManager.h"
#include "Manager/DataManager.h"
#include "Manager/Verbs.h"
#include "constants/Constants.h"
#include "engine/audio/Audio.h"

namespace Name = Constants::SettingLayer;

namespace {

constexpr float FADE_SECONDS = 1;

int wholeSteps(int percent) {
    constexpr int STEP = 10;
    // Integer division drops the remainder, so 47 becomes 40 and 9 becomes 0. A whole step stays
    // as it is, which makes repeated snapping harmless.
    return percent / STEP * STEP;
}

}  // namespace

SettingLayer::SettingLayer() {
    AdManager::getInstance()->hideNativeMovie();
}

SettingLayer::~SettingLayer() {
    AdManager::getInstance()->showPanelView();
}

bool SettingLayer::init() {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    rootNode = addSceneFile(Name::NAME);
    rootNode->setOpacity(TRANSPARENT);
    rootNode->run(fadeIn(FADE_SECONDS));
    seSlider = rootNode->child<Slider>(Name::SE);
    bgmSlider = rootNode->child<Slider>(Name::BGM);
    setWidgetEvent(rootNode->child<Button>(Name::CLOSE), [this] { close(); });
    rootNode->child(Name::BANNER)->setOpacity(TRANSPARENT);
    rootNode->child(Name::BANNER)->setVisible(false);

    setupSlider();
    scheduleUpdate();
    run(after(0.2, [] { AdManager::getInstance()->hideNativeMovie(); }));
    return true;
}

void SettingLayer::setupSlider() {
    seSlider->setPercent(DataManager::getInstance()->getSeVolume());
    bgmSlider->setPercent(DataManager::getInstance()->getBgmVolume());
    for (Slider* slider : {seSlider, bgmSlider}) {
        setSliderLabel(slider);
        slider->onTouch([slider](Widget::Phase phase) {
            // Snaps during the drag itself; update also catches changes that arrive with another
            // phase.
            if (phase == Widget::Phase::Moved) snap(slider);
        });
    }
    baseBgmVolume = SoundManager::getInstance()->getDefaultBgmVolume();
}

void SettingLayer::setSliderLabel(Slider* slider) {
    slider->child<Text>(Name::LABEL)->setText(std::to_string(wholeSteps(slider->percent())) + " %");
}

void SettingLayer::snap(Slider* slider) {
    setSliderLabel(slider);
    slider->setPercent(wholeSteps(slider->percent()));
}

void SettingLayer::update(float) {
    engine::log::debug("%f default", baseBgmVolume);
    engine::log::debug("%f", engine::audio().musicVolume());
    // The slider scales the track's own factor: 0.8 with the slider at 50 gives 0.4. Multiplying
    // the current volume instead would make it shrink with every frame.
    engine::audio().setMusicVolume(baseBgmVolume * bgmSlider->percent() / 100);
    snap(seSlider);
    snap(bgmSlider);
}

void SettingLayer::close() {
    // The panel stays for another second while it fades, and a second tap would save and close
    // again.
    rootNode->child<Button>(Name::CLOSE)->setTouchEnabled(false);
    DataManager::getInstance()->saveSeVolume(seSlider->percent());
    DataManager::getInstance()->saveBgmVolume(bgmSlider->percent());
    playSound(Sound::NO_BTN, 0.8);
    rootNode->run(sequence(fadeOut(FADE_SECONDS), call([this] { removeFromParent(); })));
}
