/*
 * Checks how the engine loads scenes, pictures, settings and compiled pages, and what it does when
 * a file is missing, damaged or cut short. Tests write small files into the sandbox folder, load
 * them through the engine's shared services and count the complaints that name a file. The
 * callbacks of preloads come while frames run, so those tests keep running frames until they have
 * been called.
 */
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/desktop/Camera.h"
#include "engine/desktop/Speaker.h"
#include "engine/resources/Files.h"
#include "engine/resources/SceneFormat.h"
#include "engine/resources/Settings.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Particles.h"
#include "tests/support/EngineTest.h"

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, EachMissingOrDamagedFileGetsOneLineThatNamesIt) {
    // One text is wrong for all three kinds. The "gone" names are not written at all, and each
    // picture is used by two widgets, though one complaint is expected.
    for (const char* name : {"bad.csb", "bad.png", "bad.plist"}) write(name, "<plist>not what it says");
    for (const std::string kind : {"bad", "gone"}) {
        scene->addChild(engine::loadScene(kind + ".csb"));
        add<Widget>(scene, kind + ".png");
        add<Widget>(scene, kind + ".png");
        add<engine::Particles>(scene, kind + ".plist");
    }
    engine::audio().playEffect("gone.mp3");
    frames(2);
    engine::Camera().shoot();
    for (const char* name :
         {"bad.csb", "bad.png", "bad.plist", "gone.csb", "gone.png", "gone.plist", "gone.mp3"}) {
        EXPECT_EQ(takeComplaints(name), 1) << name;
    }
}

TEST_F(ResourcesTest, AMissingChildIsNamedOnceAndAHarmlessBlankStandsIn) {
    Node* page = add(scene);
    page->setName("front");
    add(page);
    EXPECT_EQ(page->findByTag(0), nullptr) << "a node without a tag";

    page->child<Text>("label")->setText("unseen");
    EXPECT_FALSE(page->child<Text>("label")->isVisible());
    EXPECT_EQ(takeComplaints("front/label"), 1);
}

TEST_F(ResourcesTest, ASceneFileIsTakenWholeOrNotAtAll) {
    engine::NodeRecord root;
    root.children.emplace_back().name = "door";
    const std::string bytes = encodeScene(root);
    // The whole record has to decode first; otherwise the refusals below would prove nothing.
    ASSERT_EQ(engine::decodeScene(bytes).value().children.at(0).name, "door");
    // Each shorter prefix is refused, from zero bytes up, and so is one byte too many: the decoder
    // has to know exactly where a scene ends.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(engine::decodeScene(bytes.substr(0, length)));
    EXPECT_FALSE(engine::decodeScene(bytes + "!"));

    // The bytes are complete this time, so it is the value that the decoder has to refuse.
    root.scale = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(engine::decodeScene(encodeScene(root)));
}

TEST_F(ResourcesTest, TheFirstSearchPathThatHasANameWins) {
    // Added in the order b, a, so that paths tried by alphabet would give "a" and fail.
    for (const std::string directory : {"b", "a"}) {
        std::filesystem::create_directory(pathOf(directory));
        write(directory + "/name.txt", directory);
        engine::files().addSearchPath(directory);
    }
    EXPECT_EQ(engine::files().load("name.txt"), "b");
}

TEST_F(ResourcesTest, APreloadReportsOnTheMainThread) {
    engine::Bitmap{3, 2, std::vector<uint32_t>(6)}.writePng(pathOf("small.png"));
    // Stays empty until the callback has run, which also ends the loop below.
    std::optional<std::thread::id> reportedOn;
    engine::textures().preload("small.png", [&](engine::Texture& texture) {
        EXPECT_EQ(texture.size(), (Size{3, 2}));
        reportedOn = std::this_thread::get_id();
    });
    while (!reportedOn) frames(1);
    EXPECT_EQ(reportedOn, std::this_thread::get_id());
}

TEST_F(ResourcesTest, APictureThatIsMissingOrDamagedIsReportedBrokenOnceOnTheMainThread) {
    write("bad.png", "\x89PNG not a picture");
    const std::thread::id main = std::this_thread::get_id();
    std::set<std::string> reported;
    engine::files().onBroken = [&](const std::string& name) {
        // The insert fails for a name that was told before, so a second report shows up at once.
        EXPECT_TRUE(reported.insert(name).second) << name;
        EXPECT_EQ(std::this_thread::get_id(), main);
    };
    // Counts broken pictures too: their callbacks have to come all the same, or the loop below
    // would not end.
    int loaded = 0;
    for (const char* name : {"bad.png", "gone.png"})
        engine::textures().preload(name, [&](auto&) { ++loaded; });
    while (loaded < 2) frames(1);
    EXPECT_EQ(reported, (std::set<std::string>{"bad.png", "gone.png"}));
    for (const char* name : {"bad.png", "gone.png"}) EXPECT_TRUE(engine::textures().get(name)->isBroken());

    // Using and drawing the broken pictures afterwards must not report them again.
    add<Widget>(scene, "bad.png");
    add<Widget>(scene, "gone.png");
    frames(2);
    engine::Camera().shoot();
    frames(2);
    EXPECT_EQ(reported.size(), 2U);
    EXPECT_EQ(takeComplaints("bad.png") + takeComplaints("gone.png"), 2);
}

TEST_F(ResourcesTest, APictureMadeAheadIsMadeOnceByWhicheverThreadComesFirst) {
    // Both orders are tried. With false, take() makes the picture itself and the late make() finds
    // nothing left to do; with true, the loader thread makes it and take() only hands it over.
    for (const bool isLoaderFirst : {false, true}) {
        int made = 0;
        engine::Texture texture(
            [&] {
                ++made;
                return engine::Bitmap{3, 2, std::vector<uint32_t>(6)};
            },
            true);
        // Gives the work as a function that may run on another thread; asking again while it is
        // under way gives an empty one.
        const auto make = texture.makeAhead();
        ASSERT_TRUE(make);
        EXPECT_FALSE(texture.makeAhead()) << "it is under way already";
        if (isLoaderFirst) std::thread(make).join();
        EXPECT_EQ(texture.take().width, 3);
        // In the second round this is the second run of the same function; it must neither make
        // the picture again nor bring its pixels back.
        make();
        EXPECT_EQ(made, 1) << isLoaderFirst;
        EXPECT_FALSE(texture.isPrepared()) << "the renderer has the pixels now";
    }
    EXPECT_FALSE(engine::Texture([] { return engine::Bitmap{}; }).makeAhead()) << "for the main thread alone";
}

TEST_F(ResourcesTest, ThreadsThatStartOnSdlTogetherLeaveItAbleToConvertSound) {
    // SDL learns what the processor can do on first use, so each try is a process that has not used it yet
    // (which holds as long as this one does not).
    constexpr int TRIES = 100;
    const std::vector<std::string> pictures = {"GameScene/Images/white.jpg", "Items/Images/rabbit.jpg",
                                               "ObjectLayers/View4/Images/Giraffe-front.2.png",
                                               "ObjectLayers/View4/Images/ChairFoot1-front.png"};
    for (const std::string& picture : pictures) {
        std::filesystem::create_directories(std::filesystem::path(pathOf(picture)).parent_path());
        std::filesystem::copy_file(engine::executableDirectory() + "/res/" + picture, pathOf(picture));
    }
    for (int attempt = 1; attempt <= TRIES; ++attempt) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            {
                // Lives in a block of its own, because _Exit runs no destructors: the speaker is
                // gone before the conversion is tried.
                engine::Speaker speaker;
                speaker.preload("");
                size_t loaded = 0;
                for (const std::string& picture : pictures) {
                    engine::textures().preload(picture, [&](engine::Texture&) { ++loaded; });
                }
                while (loaded < pictures.size()) frames(1);
            }
            // As the speaker does for an effect with one channel.
            SDL_AudioCVT mono;
            // SDL_BuildAudioCVT returns a negative number on failure, so the exit code is 1 then
            // and 0 otherwise. _Exit also keeps the child from running exit handlers that it
            // shares with the parent.
            std::_Exit(SDL_BuildAudioCVT(&mono, AUDIO_S16SYS, 1, 44100, AUDIO_S16SYS, 2, 44100) < 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "on try " << attempt << " of " << TRIES << ", wait status " << status;
    }
}

TEST_F(ResourcesTest, SettingsLastAndOfDamagedOnesWhatIsWholeIsKept) {
    // Makes a new object on each call, so a value read back comes from saves() and not from the
    // object that set it.
    const auto settings = [] { return engine::Settings(engine::saves(), "s.json"); };
    settings().set("bgm", 70);
    EXPECT_EQ(settings().integer("bgm"), 70);

    using Values = engine::Settings::Values;
    // An entry is kept only if it is surely complete. A text that stops right after 70 keeps
    // nothing, as more digits might have followed; with a comma after it, 70 stays. A value that
    // is no integer, or one as large as 99999999999, costs only its own entry.
    const struct {
        std::string damaged;
        Values kept;
    } cases[] = {
        {"", {}},
        {R"({"bgm": 70)", {}},
        {R"({"bgm": 70, "se": 5)", {{"bgm", 70}}},
        {R"({"bgm": 70,)", {{"bgm", 70}}},
        {R"({"bgm": 70, "se": 50, "volu)", {{"bgm", 70}, {"se", 50}}},
        {R"({"bgm": 70, "se": "x", "memo": 1})", {{"bgm", 70}, {"memo", 1}}},
        {R"({"bgm": 70, "se": 99999999999, "x": [1], "y": {"z": 2}, "w": 2.5})", {{"bgm", 70}}},
    };
    for (int number = 1; const auto& [damaged, kept] : cases) {
        write("save/s.json", damaged);
        // A save folder is read once, at its start, so a file written behind its back is seen only
        // after a restart.
        restart();
        EXPECT_EQ(settings().integer("bgm"), kept.contains("bgm") ? 70 : 0) << damaged;
        EXPECT_EQ(takeComplaints("s.json is damaged"), 1) << damaged;
        EXPECT_EQ(engine::Settings::parse(read("save/s.json")), kept) << "written anew: " << damaged;
        // The first copy ends in .damaged, the second in .damaged.2, and so on.
        const std::string copy = "save/s.json.damaged" + (number > 1 ? "." + std::to_string(number) : "");
        EXPECT_EQ(read(copy), damaged) << "an earlier copy is never overwritten";
        ++number;
    }
}

TEST_F(ResourcesTest, TheSceneCompilerKeepsPictureAndTapAreaTogether) {
    std::filesystem::create_directory(pathOf("symbols"));
    write("symbols/all.svg",
          R"(<svg><defs><rect id="tile" width="20" height="10" fill="#f00"/></defs></svg>)");
    write("Wall.svg", R"svg(<svg width="640" height="736"><g data-node="front" data-area="0 0 640 936">
        <rect width="640" height="736" fill="#00f"/>
        <g transform="translate(100 36) scale(2)"><use data-node="box" data-touch="true" href="symbols/all.svg#tile"/></g>
        <rect x="130" y="36" width="50" height="20" fill="#0f0"/></g></svg>)svg");
    const std::string command =
        "cd " + folder + " && '" + engine::executableDirectory() + "/scenec' Wall.svg symbols . . ./done";
    ASSERT_EQ(std::system(command.c_str()), 0);

    engine::files().addSearchPath("Images");
    Node* root = engine::loadScene("Wall.csb");
    scene->addChild(root);
    auto* box = root->child("front")->child<Widget>("box");
    // The 20 x 10 tile is doubled to 40 x 20 at (100, 36), so its centre is 120 across and 46
    // down, and 936 - 46 = 890. On the canvas its lower edge is at 736 - 56 = 680.
    EXPECT_EQ(box->position(), (Vec2{120, 890})) << "measured from the corner of the page's area";
    EXPECT_EQ(box->boundsOnCanvas(), (Rect{{100, 680}, {40, 20}}));
    EXPECT_TRUE(box->isTouchEnabled());

    const engine::Bitmap shot = engine::Camera().shoot();
    // Canvas y counts upwards and pixel rows downwards, hence 1135 - 690, a row through the middle
    // of the box. The mask leaves out the top byte, so only the colour is compared.
    const auto colorAt = [&](int x) { return shot.pixels[(1135 - 690) * 640 + x] & 0xFFFFFF; };
    EXPECT_EQ(colorAt(99), 0x0000FFu);
    EXPECT_EQ(colorAt(100), 0xFF0000u);
    EXPECT_EQ(colorAt(130), 0x00FF00u) << "paint after a node lies over it";
}
