/*
 * Drives the memo pad through a simulated player: strokes and taps go in as touches, text goes in
 * through the keyboard object or real SDL events, and results are read back from the node tree or
 * from pixels of a rendered frame. The fixture's open() starts the game and swipes the pad in, and
 * its helpers rely on the pad being there. Text lives in two places, the edit box while typing and
 * the note label once editing has ended, so the tests check whichever applies. Waits matter
 * because sliding, closing and the trash take time.
 */
#include "Manager/MemoManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "constants/Constants.h"
#include "engine/desktop/Window.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touches.h"
#include "engine/resources/Files.h"
#include "engine/resources/SceneFormat.h"
#include "engine/resources/TextureCache.h"
#include "screens/MemoLayer.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Key;

// Walks the tree depth first, a parent's picture before its children's. Nodes without a picture
// are skipped and repeated names are kept, which does no harm to a check made per name.
void collectPictures(const engine::NodeRecord& record, std::vector<std::string>& pictures) {
    if (!record.image.empty()) pictures.push_back(record.image);
    for (const engine::NodeRecord& child : record.children) collectPictures(child, pictures);
}
using engine::keyboard;

// Appends the whole string each time, so a multi-byte character stays intact. A count of zero or
// less gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

class Memo : public GameTest {
protected:
    void open() {
        start();
        swipeIn();
    }
    // Kept apart from open() because tests also swipe the pad in again after closing it. The 0.4 s
    // wait lets the slide finish before anything is tapped.
    void swipeIn() { play("down 630,600\nmove 580,600\nmove 500,600\nup\nwait 0.4"); }
    void use(const std::string& button) { tap("MemoLayer:obj/" + button); }
    /// A level line from x = 100 to x = 300.
    void drawLine(float y) {
        // The touch lands 10 units left of the line because ink starts at the first move, not at
        // the press.
        player->down({90, y});
        for (const float x : {100, 200, 300}) player->move({x, y});
        player->up();
    }

    // Canvas y grows upwards while bitmap rows run downwards, hence the flip by height - y. That
    // makes y = 1 the last row, so y must be at least 1. A low colour byte under 100 counts as
    // ink, which leaves out the paler edges of a stroke.
    bool isInked(int x, int y) {
        const engine::Bitmap canvas = player->shoot();
        return (canvas.pixels[(canvas.height - y) * canvas.width + x] & 0xFF) < 100;
    }
    // One child of the sheet is not a mark and is subtracted. The count is not one per stroke: a
    // single drawLine() gives 2.
    int marks() const { return node("MemoLayer:back").children().size() - 1; }
    engine::EditBox& box() const {
        return dynamic_cast<engine::EditBox&>(*node("MemoLayer:back").findByTag(-2));
    }
    Text& note() const { return dynamic_cast<Text&>(node("MemoLayer:label")); }
    /// The rows that the edit box shows.
    std::string rowsInSight() const {
        // Returns the first text node in the box. It includes an input method's unfinished draft,
        // which box().text() leaves out.
        for (Node* part : box().children()) {
            if (const auto* rows = dynamic_cast<Text*>(part)) return rows->text();
        }
        return "";
    }
};

TEST_F(Memo, SlidesInOnASwipeAndKeepsItsContentsForAsLongAsTheScene) {
    open();
    EXPECT_TRUE(heard(Sound::PAPER));
    EXPECT_EQ(node("MemoLayer:back").boundsOnCanvas(), (Rect{{}, CANVAS}));
    EXPECT_EQ(marks(), 0) << "the swipe itself draws nothing";
    drawLine(600);
    // The doubled backslash reaches the player's script as an escape for a line break within the
    // text, while a plain \n separates two commands.
    play("tap MemoLayer:obj/label\ntype 三 apples\\nthen");
    // Showing a pad that is already open must not play the paper sound a second time.
    MemoManager::getInstance()->show();
    EXPECT_FALSE(heard(Sound::PAPER));

    player->activity.calls.clear();
    use("close");
    // The banner call belongs to the end of the slide out: nothing has been called after 0.2 s,
    // and exactly one call after 0.4 s.
    wait(0.2);
    EXPECT_TRUE(player->activity.calls.empty());
    wait(0.2);
    EXPECT_EQ(player->activity.calls, std::vector<std::string>{"hideHeaderBanner()"});
    EXPECT_FALSE(canSee("MemoLayer:back"));
    turnRight();
    EXPECT_EQ(marks(), 2) << "a closed pad takes no touches";

    swipeIn();
    EXPECT_TRUE(isInked(150, 600));
    EXPECT_EQ(note().text(), "三 apples\nthen");

    // The contents end with the scene. On the title screen show() adds no pad, and the next
    // classroom starts with an empty one.
    SceneManager::getInstance()->sceneWithFade(SceneType::TITLE, 0.1f);
    wait(0.2);
    MemoManager::getInstance()->show();
    EXPECT_FALSE(player->find("MemoLayer:back"));
    enterClassroom();
    swipeIn();
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(note().text(), "");
}

TEST_F(Memo, ItsPicturesAreDecodedFromTheLaunchOnSoThatItOpensAtOnce) {
    launch();
    std::vector<std::string> pictures{Constants::ImageFileName::WHITE};  // behind the note as it is typed
    collectPictures(*engine::decodeScene(*engine::files().load(Constants::MemoLayer::NAME)), pictures);
    // Without a minimum count, a scene that yields no pictures would let the loop below pass
    // without checking anything.
    ASSERT_GT(pictures.size(), 10);
    for (const std::string& name : pictures) EXPECT_TRUE(engine::textures().get(name)->isPrepared()) << name;
}

TEST_F(Memo, DrawsErasesAndTakesBackStrokeByStroke) {
    open();
    // Taking back on an empty sheet has to be harmless; the fourth undo further down checks the
    // same after real strokes.
    use("back");
    drawLine(600);
    tap("400,600");
    EXPECT_TRUE(isInked(200, 600) && isInked(400, 600));
    EXPECT_FALSE(isInked(92, 600) || isInked(200, 606)) << "a line starts at the first move, and is thin";

    use("white");
    EXPECT_EQ(node("MemoLayer:obj/image").position(), node("MemoLayer:obj/white").position());
    // The white dot is centred 10 units above the line yet covers it at x = 200, without reaching
    // x = 150.
    tap("200,610");
    EXPECT_FALSE(isInked(200, 600));
    EXPECT_TRUE(isInked(150, 600));

    // The white dot is a stroke like the others, so it is taken back first, then the dot at x =
    // 400, then the line.
    use("back");
    EXPECT_TRUE(isInked(200, 600) && isInked(400, 600));
    use("back");
    EXPECT_TRUE(isInked(200, 600) && !isInked(400, 600));
    use("back");
    use("back");
    EXPECT_EQ(marks(), 0);
    use("black");
    drawLine(500);
    EXPECT_TRUE(isInked(150, 500));
}

TEST_F(Memo, ACancelledTouchClosesItsStroke) {
    open();
    // Consecutive touches all pass x = 200. If a cancelled stroke stayed open, the next would join
    // it and ink (200, 550) or (200, 450).
    play("down 90,600\nmove 100,600\nmove 200,600");
    engine::touches().cancelAll();
    play("down 190,500\nmove 200,500");
    engine::touches().cancelAll();
    play("down 190,400\nmove 200,400\nmove 300,400\nup");
    EXPECT_FALSE(isInked(200, 550) || isInked(200, 450));

    // The touch at y = 500 made only one move and left nothing to take back, so two undos empty
    // the sheet after three touches.
    use("back");
    EXPECT_TRUE(isInked(150, 600) && !isInked(250, 400));
    use("back");
    EXPECT_EQ(marks(), 0);
}

TEST_F(Memo, LightingOneToolDimsTheOthersButNotTheWayOut) {
    open();
    // The empty path names the root of the layout, whose parent is the layer object itself.
    auto& memo = dynamic_cast<MemoLayer&>(*node("MemoLayer:").parent());
    memo.lightupButton(&dynamic_cast<Widget&>(node("MemoLayer:obj/white")));
    // Dimmed tools have opacity 51, a fifth of 255. The close button stays at full opacity
    // whichever tool is lit.
    for (const std::string name : {"label", "trash", "black", "back", "white", "close"})
        EXPECT_EQ(node("MemoLayer:obj/" + name).opacity(), name == "white" || name == "close" ? 255 : 51)
            << name;
}

TEST_F(Memo, TheTrashTakesEverythingAndThenRestsForASecond) {
    open();
    drawLine(600);
    drawLine(500);
    play("tap MemoLayer:obj/label\ntype gone\nwait 0.2");
    use("trash");
    EXPECT_TRUE(heard(Sound::TRASH));
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(note().text() + box().text(), "");

    // The tap after 0.9 s is ignored and the line's two marks stay; the one 0.1 s later clears
    // them.
    drawLine(600);
    wait(0.9);
    use("trash");
    EXPECT_EQ(marks(), 2);
    wait(0.1);
    use("trash");
    EXPECT_EQ(marks(), 0);
}

TEST_F(Memo, EveryWayOutOfTheEditingKeepsTheTextAndLeavesNoMark) {
    open();
    const Callback waysOut[] = {
        [] { keyboard().press(Key::Enter); },
        [] { keyboard().press(Key::Escape); },
        [this] { drawLine(600); },
        [this] { use("black"); },
        [this] { use("close"); },
    };
    std::string typed;
    for (const Callback& leave : waysOut) {
        // Text typed while no editing is open must vanish rather than turn up in the next round.
        keyboard().type("lost");
        use("label");
        wait(0.3);
        // A tap on the text itself does not end the editing. MemoLayer:close is seen only while
        // editing and is not the pad's own obj/close.
        tap("320,1000");
        EXPECT_TRUE(canSee("MemoLayer:close") && !canSee("MemoLayer:label"));
        keyboard().type("字");
        // The draft is still uncommitted when the editing ends, so "zi" must not reach the note.
        keyboard().compose("zi");
        leave();
        EXPECT_FALSE(keyboard().isOpen() || canSee("MemoLayer:close"));
        // The expected text grows by one character a round, so each round also proves that the
        // earlier text was kept. Round three expects "字字字".
        EXPECT_EQ(note().text(), typed += "字");
        EXPECT_EQ(marks(), 0);
    }
    EXPECT_THROW(play("type nowhere"), Player::Error);
}

TEST_F(Memo, TheNoteKeepsClearOfTheSheetsSidesAsItIsTypedAndShown) {
    open();
    use("label");
    keyboard().type(repeated("铃", 30) + "\nWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    const auto inkedColumns = [&] {
        const engine::Bitmap canvas = player->shoot();
        // These start values make a blank sheet fail: right - left is then negative, well short of
        // 500.
        int left = canvas.width, right = -1;
        for (int y = 950; y < 1118; ++y) {
            for (int x = 0; x < canvas.width; ++x) {
                if ((canvas.pixels[(canvas.height - y) * canvas.width + x] & 0xFF) >= 100) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        return std::pair(left, right);
    };
    // The first pass measures the edit box; Enter then hands the text to the note, which the
    // second pass measures.
    for (const char* state : {"typed", "shown"}) {
        const auto [left, right] = inkedColumns();
        EXPECT_GE(left, 28) << state;
        EXPECT_LE(right, CANVAS.width - 28) << state;
        EXPECT_GT(right - left, 500) << state << ": the lines wrap near the right margin";
        keyboard().press(Key::Enter);
    }
}

TEST_F(Memo, TheKeyboardsCoverHidesTheSheetAndTheStrokesBelowIt) {
    open();
    drawLine(300);
    use("label");
    wait(0.3);
    const engine::Bitmap canvas = player->shoot();
    // Below the cover's words and keys: its plain slate, over the sheet's label and folded corner.
    const uint32_t slate = canvas.pixels[(canvas.height - 300) * canvas.width + 600];
    int shown = 0;
    // Counts pixels that differ from the slate in a band around y = 300. The stroke runs through
    // that band, so it would be counted if it showed.
    for (int y = 200; y < 440; ++y) {
        for (int x = 0; x < canvas.width; ++x)
            shown += canvas.pixels[(canvas.height - y) * canvas.width + x] != slate;
    }
    EXPECT_EQ(shown, 0);
}

TEST_F(Memo, TheSceneMayEndDuringTheEditing) {
    open();
    use("label");
    SceneManager::getInstance()->sceneWithFade(SceneType::TITLE, 0.1f);
    wait(0.3);
    EXPECT_FALSE(keyboard().isOpen());
}

TEST_F(Memo, TheEditingKeysWorkOnCharactersAndRows) {
    using enum Key;
    // Nineteen of these characters fill a row, so a twentieth wraps. Home then stops at the start
    // of the wrapped row, not of the whole line.
    const std::string row = repeated("字", 19);
    const struct {
        std::string text;
        std::vector<Key> keys;
        std::string marked;
    } cases[] = {
        {"a铃😀", {Backspace}, "a铃|"},
        {"a铃😀", {Left, Left, Delete}, "a|😀"},
        {"ab", {Right, Delete, Home, Left, Backspace}, "|ab"},
        {"一二三\n四", {Up}, "一|二三\n四"},
        {"一二三\n四", {Up, End, Down}, "一二三\n四|"},
        {"一二\n\n三", {Up, Backspace}, "一二|\n三"},
        {"一二", {Up}, "|一二"},
        {row + "末", {Home}, row + "|末"},
        {row + "末", {Up, End, Down}, row + "末|"},
        {"a\tb\r\nc", {}, "ab\nc|"},
    };
    open();
    use("label");
    // Typing "|" after the keys makes the caret visible in the text. For "一二三\n四", Up goes to
    // column 1, End to column 3, and Down stops after 四 because that row is shorter.
    for (const auto& [text, keys, marked] : cases) {
        box().setText("");
        keyboard().type(text);
        for (const Key key : keys) keyboard().press(key);
        keyboard().type("|");
        EXPECT_EQ(box().text(), marked);
    }

    box().setText("一二三\n四五六");
    tap("87,1060");
    keyboard().type("|");
    EXPECT_EQ(box().text(), "一二三\n四五|六");
}

TEST_F(Memo, AnInputMethodsDraftIsShownAtTheCaretButIsNotText) {
    open();
    use("label");
    keyboard().type("放铃");
    keyboard().press(Key::Left);
    const Rect caret = *keyboard().caret();
    EXPECT_EQ(caret.origin.x, 60);
    EXPECT_EQ(caret.top(), 1116);

    // A new draft replaces the previous one, and committed text replaces the draft: "x", then
    // "xue", then 学.
    keyboard().compose("x");
    keyboard().compose("xue");
    EXPECT_EQ(rowsInSight(), "放xue铃");
    EXPECT_EQ(box().text(), "放铃");
    EXPECT_TRUE(isInked(75, 1080)) << "underlined";
    keyboard().type("学");
    EXPECT_EQ(rowsInSight(), "放学铃");
}

TEST_F(Memo, TheWindowTakesTextOnlyDuringTheEditing) {
    open();
    setenv("SDL_VIDEODRIVER", "dummy", true);
    ASSERT_TRUE(engine::openDisplay());
    GameApplication application;
    engine::Window window(application, player->sound);
    // An event takes effect only when a frame handles it, so each is followed by one frame.
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        window.frame(Player::FRAME);
    };
    const auto press = [&](SDL_Keycode key, Uint16 modifiers = 0) {
        SDL_Event event{SDL_KEYDOWN};
        event.key.keysym = {SDL_SCANCODE_UNKNOWN, key, modifiers, 0};
        send(event);
    };
    EXPECT_FALSE(SDL_IsTextInputActive());

    use("label");
    window.frame(Player::FRAME);
    EXPECT_TRUE(SDL_IsTextInputActive());
    send({.edit = {SDL_TEXTEDITING, 0, 0, "ling", 4, 0}});
    EXPECT_EQ(rowsInSight(), "ling");
    // The extended event carries a heap string that its receiver has to free, hence SDL_strdup
    // rather than a literal.
    send({.editExt = {SDL_TEXTEDITING_EXT, 0, 0, SDL_strdup("ling sheng"), 10, 0}});
    EXPECT_EQ(rowsInSight(), "ling sheng");
    send({.text = {SDL_TEXTINPUT, 0, 0, "铃声"}});
    // Backspace leaves 铃, Shift+Return breaks the line, Ctrl+V pastes, and a plain Return ends the
    // editing.
    press(SDLK_BACKSPACE);
    press(SDLK_RETURN, KMOD_LSHIFT);
    SDL_SetClipboardText("pasted");
    press(SDLK_v, KMOD_RCTRL);
    press(SDLK_RETURN);
    EXPECT_EQ(note().text(), "铃\npasted");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(Memo, ALongNoteStopsAtAThousandCharactersAndShrinksToFitAboveTheTray) {
    open();
    use("label");
    keyboard().type(repeated("字", 998));
    // 998 + 3 characters exceed the limit by one, so 多 is cut off and the later "x" is ignored.
    // The emoji counts as one character.
    keyboard().type("😀铃多");
    keyboard().type("x");
    EXPECT_TRUE(rowsInSight().ends_with("😀铃"));
    EXPECT_TRUE(box().boundsOnCanvas().contains(keyboard().caret()->origin));
    keyboard().press(Key::Enter);
    EXPECT_EQ(note().text(), repeated("字", 998) + "😀铃");
    // 1000 characters at 19 a row need 53 rows; at 37.5 units each that is 1987.5, shrunk to 936,
    // a scale of about 0.47.
    EXPECT_FLOAT_EQ(note().scale().y, 936 / (53 * 37.5f));
    EXPECT_NEAR(note().boundsOnCanvas().top(), 1116, 0.01);

    play("tap MemoLayer:obj/trash\ntap MemoLayer:obj/label\ntype short");
    EXPECT_EQ(note().scale().y, 1);
}

}  // namespace
