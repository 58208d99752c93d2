#include "Manager/DataManager.h"

#include <algorithm>

#include "Manager/TimeManager.h"
#include "engine/resources/Settings.h"

namespace {

constexpr int FULL_VOLUME = 100;
/// Far beyond any real count, and far enough from the end of `int` to go on counting.
constexpr int LARGEST_COUNT = 1'000'000'000;

}  // namespace

bool DataManager::init() {
    initialSetting();
    return true;
}

void DataManager::initialSetting() {
    if (isInitialSetting()) return;
    // In one write: the marker without the volumes would leave the game mute.
    engine::settings().set({{INITIAL_SETTING, true}, {SE, FULL_VOLUME}, {BGM, FULL_VOLUME}});
}

void DataManager::saveTimeAndTouchCount(int seconds, int count) {
    engine::settings().set({{TIME, seconds}, {TOUCH_COUNT, count}});
}

void DataManager::saveBackgroundAt() {
    write(BACKGROUND_AT, static_cast<int>(TimeManager::getInstance()->getCurrentTimeForInteger()));
}

int DataManager::read(const char* key) {
    return engine::settings().integer(key);
}

int DataManager::readCount(const char* key) {
    return std::clamp(read(key), 0, LARGEST_COUNT);
}

void DataManager::write(const char* key, int value) {
    engine::settings().set(key, value);
}

int DataManager::toPercent(int volume) {
    return std::clamp(volume, 0, FULL_VOLUME);
}
