/*
 * Breaks resource files of the game and checks that the fault gets named and how the game goes on.
 * BrokenInstallationTest runs the replay program as a child process in a sandbox, where files of a
 * linked copy are swapped for bad bytes, and judges it by its output and exit status.
 * BrokenViewTest runs the game in the test's own process: it opens views with a missing scene file
 * or a bad picture, plays a sound marked as damaged, and then looks at the stage.
 */
#include <filesystem>
#include <fstream>

#include "Common/FrameLayer.h"
#include "engine/resources/Files.h"
#include "engine/resources/SceneFormat.h"
#include "framework/GameScene.h"
#include "framework/PictureView.h"
#include "tests/support/GameTest.h"
#include "tests/support/SandboxTest.h"

namespace fs = std::filesystem;

/// A copy of the game whose resources are links to the real ones, so that a test can break some of them.
class BrokenInstallationTest : public SandboxTest {
protected:
    BrokenInstallationTest() {
        const fs::path build = engine::executableDirectory();
        fs::copy(build / "replay", pathOf("replay"));
        // cp -rs makes real folders and fills them with symbolic links, so a file replaced here
        // changes the copy alone. The source path has to be absolute for links into another
        // folder.
        const std::string links = "cp -rs '" + (build / "res").string() + "' '" + pathOf("res") + "'";
        EXPECT_EQ(std::system(links.c_str()), 0);
    }

    void breakResource(const std::string& path, const std::string& bytes) const {
        // The link goes first, as writing through it would overwrite the real resource it points
        // to.
        fs::remove(pathOf("res/" + path));
        write("res/" + path, bytes);
    }
    // Undoes breakResource. The plain file has to go first, because create_symlink fails where
    // something already exists.
    void mendResource(const std::string& path) const {
        fs::remove(pathOf("res/" + path));
        fs::create_symlink(engine::executableDirectory() + "/res/" + path, pathOf("res/" + path));
    }

    /// Plays the script, and returns what it printed and logged.
    std::string play(const std::string& script, int& status) const {
        write("script", script);
        // The script and the save are relative names, so the program has to start inside the
        // sandbox. Standard error is joined to the output, so that the returned text holds both.
        const std::string command = "cd '" + folder + "' && ./replay --save save script 2>&1";
        FILE* game = popen(command.c_str(), "r");
        std::string said;
        char buffer[4096];
        while (const size_t count = fread(buffer, 1, sizeof buffer, game)) said.append(buffer, count);
        // pclose waits for the program to end and gives a wait status, not an exit code; the
        // caller takes it apart with WIFEXITED and WEXITSTATUS.
        status = pclose(game);
        return said;
    }
};

TEST_F(BrokenInstallationTest, ABrokenTitleStopsTheGameAndNamesTheFile) {
    breakResource("TitleScene/TitleScene.csb", "\x13\x37 random bytes \xfe\xff");
    int status = 0;
    const std::string said = play("wait 8\ntop\n", status);
    // An end by a signal fails here too, since WIFEXITED is then false.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << said;
    EXPECT_NE(said.find("the title cannot be shown: a game file is broken: TitleScene.csb"), said.npos)
        << said;
}

TEST_F(BrokenInstallationTest, ABrokenFileThatTheTitleLoadsIsShownInTheMessageFrame) {
    // The last case is a readable table with a header and one row, and still has to be reported as
    // broken.
    const struct {
        const char *path, *bytes;
    } cases[] = {
        {"CsvData/Hint.csv", ""},
        {"CsvData/FileName.csv", ""},
        {"CsvData/FileName.csv", "id,name\n1,white.jpg"},
    };
    for (const auto& [path, bytes] : cases) {
        breakResource(path, bytes);
        int status = 0;
        const std::string said =
            play("wait 7.5\nshow FrameLayer:frame/text\nshow FrameLayer:frame/english\n", status);
        const std::string name = fs::path(path).filename();
        // The doubled backslashes look for a backslash and an n, which is how a line break appears
        // in the printed text.
        EXPECT_NE(said.find("text=游戏文件已损坏，请重新安装：\\n\\n" + name), said.npos) << said;
        EXPECT_NE(said.find("text=A game file is broken; reinstall the game:\\n" + name), said.npos) << said;
        mendResource(path);
    }
}

namespace {

/// A close-up whose scene file is missing from the installation.
class LostView final : public PictureView<LostView> {
public:
    static constexpr auto LAYER_NAME = "LostView.csb";
};

/// A close-up whose scene file is whole and whose picture is not.
class SmudgedView final : public PictureView<SmudgedView> {
public:
    static constexpr auto LAYER_NAME = "SmudgedView.csb";
};

// Counts direct children of the current scene; a frame nested deeper would not be found.
int framesOnStage() {
    int frames = 0;
    for (const auto& child : GameScene::current()->children())
        frames += dynamic_cast<FrameLayer*>(child.get()) != nullptr;
    return frames;
}

}  // namespace

class BrokenViewTest : public GameTest {
protected:
    /// Whether the message frame on stage names the file as broken, in English too.
    bool namesAsBroken(const std::string& name) {
        return play("show FrameLayer:frame/english\n")
                   .find("A game file is broken; reinstall the game:\\n" + name) != std::string::npos;
    }
};

TEST_F(BrokenViewTest, AViewWhoseSceneFileIsBrokenDoesNotOpenAndIsNamed) {
    start();
    const std::string before = top();
    GameScene::current()->addObjectLayer(LostView::create());
    wait(1);
    EXPECT_EQ(top(), before);
    EXPECT_EQ(takeComplaints("LostView.csb"), 1);
    EXPECT_TRUE(namesAsBroken("LostView.csb"));
    tap("FrameLayer:frame/Yes");
    wait(1);
    back();
    EXPECT_EQ(top(), before) << "the classroom stays, and takes touches";
}

TEST_F(BrokenViewTest, AViewWhosePictureIsFoundBrokenShutsIsNamedOnceAndThenStaysShut) {
    engine::NodeRecord root;
    // This reference points into root.children, so nothing more may be added there while it is in
    // use.
    engine::NodeRecord& front = root.children.emplace_back();
    front.name = "front";
    front.size = VIEW;
    front.image = "Smudged.png";
    front.imageRect = {{}, VIEW};
    write("SmudgedView.csb", engine::encodeScene(root));
    write("Smudged.png", "\x89PNG not a picture");
    start();
    // The sandbox holds both files written above, so it has to be on the search path before the
    // view is created.
    engine::files().addSearchPath(fs::relative(folder, engine::executableDirectory()));

    const std::string before = top();
    GameScene::current()->addObjectLayer(SmudgedView::create());
    EXPECT_NE(top(), before) << "its picture is not made yet, so it is not known to be broken";
    // Drawn, as each frame of the game is, the picture is made and found broken.
    player->shoot();
    wait(1);
    EXPECT_EQ(top(), before);
    EXPECT_EQ(takeComplaints("Smudged.png"), 1);
    EXPECT_TRUE(namesAsBroken("Smudged.png"));
    tap("FrameLayer:frame/Yes");
    wait(1);
    // With the first frame gone, a count of 0 further down proves that the second attempt brought
    // up no new one.
    ASSERT_EQ(framesOnStage(), 0);

    GameScene::current()->addObjectLayer(SmudgedView::create());
    EXPECT_EQ(top(), before) << "known to be broken, it does not open again";
    player->shoot();
    wait(1);
    EXPECT_EQ(framesOnStage(), 0) << "it is named once";
    back();
    EXPECT_EQ(top(), before) << "the classroom stays, and takes touches";
}

TEST_F(BrokenViewTest, ADamagedSoundIsNamedOnceAndTheGamePlaysOnWithoutIt) {
    start();
    player->sound.damagedFiles = {Sound::YES_BTN};
    // The frame is not closed between the two rounds, so a second report would show up as a second
    // frame.
    for (int time = 0; time < 2; ++time) {
        playSound(Sound::YES_BTN, 0.5);
        wait(1);
    }
    EXPECT_EQ(framesOnStage(), 1);
    EXPECT_TRUE(namesAsBroken(Sound::YES_BTN));
    EXPECT_FALSE(heard(Sound::YES_BTN));
    tap("FrameLayer:frame/Yes");
    wait(1);
    EXPECT_EQ(top(), "HomeLayer");
}
