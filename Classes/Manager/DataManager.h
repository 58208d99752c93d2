#pragma once

#include "Manager/Manager.h"

/// The values that last across runs and are not progress. Each goes to the disk as it is saved.
class DataManager : public Manager<DataManager> {
public:
    static constexpr auto INITIAL_SETTING = "initialSetting";
    static constexpr auto BGM = "bgm";
    static constexpr auto SE = "se";
    static constexpr auto TIME = "time";
    static constexpr auto TOUCH_COUNT = "touch";
    static constexpr auto HINT = "hint";
    static constexpr auto LINE = "line";
    static constexpr auto BACKGROUND_AT = "backgroundAt";
    static constexpr auto RECOVERY_AT = "recoveryAt";
    static constexpr auto KETTLE_ON_IRORI = "flg";

    bool init();

    /// On the very first run, turns both volumes up.
    void initialSetting();
    bool isInitialSetting() const { return read(INITIAL_SETTING); }

    // In percent, held to 0 to 100.
    void saveBgmVolume(int volume) { write(BGM, toPercent(volume)); }
    int getBgmVolume() const { return toPercent(read(BGM)); }
    void saveSeVolume(int volume) { write(SE, toPercent(volume)); }
    int getSeVolume() const { return toPercent(read(SE)); }

    // The statistics of the result panel.
    void saveTime(int seconds) { write(TIME, seconds); }
    int getTime() const { return readCount(TIME); }
    void saveTouchCount(int count) { write(TOUCH_COUNT, count); }
    int getTouchCount() const { return readCount(TOUCH_COUNT); }
    /// Both in one write, because the play scene stores them each time that a view closes.
    void saveTimeAndTouchCount(int seconds, int count);
    void saveHintCount(int count) { write(HINT, count); }
    int getHintCount() const { return readCount(HINT); }

    void saveLineAt() { write(LINE, true); }
    bool isShowLineAt() const { return read(LINE); }
    void saveBackgroundAt();
    int getBackgroundAt() const { return read(BACKGROUND_AT); }
    void saveRecoveryAt(int time) { write(RECOVERY_AT, time); }
    int getRecoveryTime() const { return read(RECOVERY_AT); }
    void saveKettleIroriFlg(bool flag) { write(KETTLE_ON_IRORI, flag); }
    bool getKettleFlg() const { return read(KETTLE_ON_IRORI); }

private:
    static int read(const char* key);
    static int readCount(const char* key);
    static void write(const char* key, int value);
    static int toPercent(int volume);
};
