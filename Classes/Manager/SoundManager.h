#pragma once

#include "Manager/Manager.h"

/// Plays music and effects. Every `factor` is a multiple of the player's volume setting, and every timed
/// step belongs to the current scene.
class SoundManager : public Manager<SoundManager> {
public:
    static constexpr float BGM_GAME_VOLUME = 0.25f;
    static constexpr float BGM_MINI_GAME_VOLUME = 0.3f;
    static constexpr float BGM_CLEAR_VOLUME = 1.0f;

    struct fileName {
        static constexpr char BGM_GAME[] = "bgm_game.mp3";
        static constexpr char BGM_TITLE[] = "bgm_title.mp3";
        static constexpr char BGM_STAGE_CLEAR[] = "stageclear.mp3";
        static constexpr char CLAP[] = "clap.m4a";
        static constexpr char BGM_MINI_GAME_1[] = "bgm_game1.mp3";
        static constexpr char BGM_MINI_GAME_2[] = "bgm_game2.mp3";
        static constexpr char GONG_START[] = "gong-played1.mp3";
        static constexpr char GONG_END[] = "gong-played2.mp3";
        static constexpr char DRUM_ROLL_START[] = "drum-roll1.mp3";
        static constexpr char DRUM_ROLL_END[] = "roll-finish1.mp3";
        static constexpr char TRASH[] = "paper-round1.mp3";
        static constexpr char CUTTER[] = "cutting_a_paper.mp3";
        static constexpr char JUMP[] = "jump.mp3";
        static constexpr char BTN_CUTE[] = "blink1.mp3";
        static constexpr char PAPER[] = "paper-take2.mp3";
        static constexpr char LOCKER[] = "locker.mp3";
        static constexpr char CAR[] = "car.mp3";
        static constexpr char COLLISION[] = "collision.mp3";
        static constexpr char CAT[] = "cat7.mp3";
        static constexpr char GAME_PUSH[] = "decision3.mp3";
        static constexpr char FISHING_FINISH[] = "fishing_finish.mp3";
        static constexpr char DRAWER_OPEN[] = "drawer-open1.m4a";
        static constexpr char DOOR_OPEN[] = "door_open.mp3";
        static constexpr char ITEM_GET[] = "itemGet.mp3";
        static constexpr char ITEM_GET2[] = "itemGet2.mp3";
        static constexpr char SCWREW[] = "screw.m4a";
        static constexpr char CORRECT[] = "correct.mp3";
        static constexpr char GREATE[] = "greate.mp3";
        static constexpr char VANITY_BTN[] = "vanity_btn.mp3";
        static constexpr char DIAL[] = "dial.m4a";
        static constexpr char YES_BTN[] = "yes.mp3";
        static constexpr char NO_BTN[] = "no.mp3";
        static constexpr char SWITCHNG[] = "switching.mp3";
        static constexpr char DOOR_OPEN_LIGHT[] = "door_open_light.mp3";
        static constexpr char DOOR_CLOSE_LIGHT[] = "door_close_light.m4a";
        static constexpr char FALL[] = "stone-rolls1.mp3";
        static constexpr char DOOR_OPEN_OLD[] = "door_open_old.mp3";
    };

    bool init();

    /// Starts the music, unless some is playing already. All but the title and clear tunes loop.
    void play(const char* file, float factor);
    void pauseMusic();
    void resumptionMusci();
    /// Fades out in ten steps, the last of which stops the music.
    void stopMusic(float seconds = 1);
    /// Fades out, and starts the other music a second later unless yet another has been asked for.
    void changeBackGroundMusic(const char* file, float factor);
    /// The factor of the music that was asked for last.
    float getDefaultBgmVolume() const { return defaultBgmVolume; }

    void soundEffect(const char* file, float factor);
    void soundEffect(const char* file, float factor, float delay);

private:
    float defaultBgmVolume = BGM_GAME_VOLUME;
    int musicChanges = 0;
};

using Sound = SoundManager::fileName;
