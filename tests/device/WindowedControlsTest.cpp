// A person at the window: the mouse taps the start and tutorial buttons, the space bar builds a
// tower, Escape pauses and resumes; screens that cover the game take the taps on them. Driven by
// xdotool in a virtual X server; the run's own dump lines say what the game made of it.
#include <gmock/gmock.h>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/CanvasLayout.h"
#include "support/HeadlessRun.h"
#include "support/MainSceneFixture.h"
#include "support/XvfbRun.h"

namespace {

bool HaveXdotool() {
    return std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

class WindowedControlsTest : public MainSceneFixture {
protected:
    // Where an element shows on the canvas, from the same scene built headless.
    engine::CanvasRect RectOf(const std::string& name) {
        Start(1);
        GameObject* object = nullptr;
        for (GameObject* o : scene().AllObjects())
            if (o->name == name)
                object = o;
        EXPECT_NE(object, nullptr) << name;
        return object ? engine::CanvasLayout::RectOf(*object) : engine::CanvasRect{};
    }
    static std::string ClickAtCanvas(Vector2 canvasPoint) {
        Vector2 p = WindowPointOf(canvasPoint);
        return "xdotool mousemove --window $w " + std::to_string(int(p.x)) + " " +
               std::to_string(int(p.y)) + " click 1";
    }
    std::string ClickAt(const std::string& control) {
        return ClickAtCanvas(RectOf(control).center());
    }
    // The game in the window with `script`, and xdotool running `steps` once the window is up.
    static ProcessResult Drive(const std::string& options, const std::string& script,
                               const std::string& steps) {
        TempDir files;
        std::ofstream(files.path() / "script") << script;
        std::string game = std::string("'") + TUMBLETOT_BINARY + "' " + options + " --script '" +
                           (files.path() / "script").string() + "' &";
        return RunInXvfb({"sh", "-c",
                          game +
                              " w=$(xdotool search --sync --name Tumbletot | head -1);"
                              " xdotool windowfocus --sync $w; " +
                              steps + "; wait"});
    }
    TempDir run;
};

TEST_F(WindowedControlsTest, MouseSpaceBarAndEscapePlayTheGame) {
    if (!HaveXvfb() || !HaveXdotool())
        GTEST_SKIP() << "xvfb-run or xdotool is not installed (scripts/setup installs both)";
    std::string start = ClickAt("tapToStartButton");
    std::string leave = ClickAt("leaveBoardingButton");
    // The game's clock and the driver's start together; each step leaves room for the other.
    std::string options = "--data-dir '" + (run.path() / "data").string() + "' --levels-dir '" +
                          testLevelsDir.string() + "' --seconds 14.5";
    ProcessResult result = Drive(options, "7.6 dump\n10.2 dump\n11.3 dump\n13.0 dump\n14.0 dump\n",
                                 "sleep 6.8; " + start + "; sleep 1; " + leave +
                                     "; sleep 2.3; xdotool keydown space; sleep 1.2; xdotool keyup"
                                     " space; sleep 0.8; xdotool key Escape; sleep 1; xdotool key"
                                     " Escape");
    ASSERT_EQ(result.status, 0) << result.err;
    auto dumps = StateDumps(result.out);
    ASSERT_EQ(dumps.size(), 5u) << result.out << result.err;

    EXPECT_EQ(dumps[0]["gameState"], "GameBoardingState") << "the mouse tapped start";
    EXPECT_EQ(dumps[1]["gameState"], "GamePlayingState") << "and left the tutorial";
    EXPECT_EQ(dumps[1]["palsActive"], 0) << "a tap on a button is not the finger";
    EXPECT_GT(dumps[2]["palsActive"].get<int>(), 3) << "the space bar builds the tower";
    EXPECT_EQ(dumps[3]["timeScale"], 0.0) << "Escape pauses";
    EXPECT_EQ(dumps[4]["timeScale"], 1.0) << "and resumes";
}

TEST_F(WindowedControlsTest, ScreensThatCoverTheGameTakeEveryTapOnThem) {
    if (!HaveXvfb() || !HaveXdotool())
        GTEST_SKIP() << "xvfb-run or xdotool is not installed (scripts/setup installs both)";
    HeadlessRun session;
    // Level 4 brings the rating prompt once it is completed.
    session.SetPref("NextLevel", 4);
    session.SetLevel(4, endsSoonLevel);
    session.SetLevel(5, endsSoonLevel);
    std::string start = ClickAt("tapToStartButton");
    std::string gallery = ClickAt("skinGalleryButton");
    std::string next = ClickAt("continueButton");
    // On the banner, over the sound control's lower edge while the two overlap.
    engine::CanvasRect banner = RectOf("adBanner");
    std::string onBanner = ClickAtCanvas({RectOf("musicButton").center().x, banner.max.y - 20});
    std::string options = "--data-dir '" + session.dataDir() + "' --levels-dir '" +
                          session.levelsDir() + "' --seconds 15.5";
    ProcessResult result = Drive(options, "5 dump\n15 dump\n",
                                 "sleep 2; " + start + "; sleep 5.5; " + onBanner + "; sleep 1; " +
                                     start + "; sleep 3; " + next + "; sleep 1; " + gallery);
    ASSERT_EQ(result.status, 0) << result.err;
    auto dumps = StateDumps(result.out);
    ASSERT_EQ(dumps.size(), 2u) << result.out << result.err;

    EXPECT_EQ(dumps[0]["gameState"], "GameIntroState") << "a tap on the splash starts nothing";
    EXPECT_EQ(dumps[1]["nextLevelStored"], 5) << "a tap on the start control once it shows";
    EXPECT_EQ(dumps[1]["gameState"], "GameIntroState") << "a tap on the rating card stays there";
    EXPECT_THAT(dumps[1]["screens"], ::testing::Contains("rateUsCanvas"));
    EXPECT_THAT(dumps[1]["screens"], ::testing::Not(::testing::Contains("skinCanvas")));
    EXPECT_NE(session.Pref("MusicEnabled"), "0") << "a tap on the banner is not the sound's";
}

}  // namespace
