// A person at the window: the mouse taps the start and tutorial buttons, the space bar builds a
// tower, Escape pauses and resumes. Driven by xdotool in a virtual X server; the run's own
// dump lines say what the game made of it.
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/render/CanvasLayout.h"
#include "support/MainSceneFixture.h"
#include "support/XvfbRun.h"

namespace {

bool HaveXdotool() {
    return std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

std::vector<nlohmann::json> Dumps(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("state "))
            dumps.push_back(nlohmann::json::parse(line.substr(6), nullptr, false));
    return dumps;
}

class WindowedControlsTest : public MainSceneFixture {
protected:
    // Where a control shows in the window, from the same scene built headless.
    std::string ClickAt(const std::string& control) {
        Start(1);
        GameObject* object = nullptr;
        for (GameObject* o : scene().AllObjects())
            if (o->name == control)
                object = o;
        EXPECT_NE(object, nullptr) << control;
        Vector2 p = WindowPointOf(engine::CanvasLayout::RectOf(*object).center());
        return "xdotool mousemove --window $w " + std::to_string(int(p.x)) + " " +
               std::to_string(int(p.y)) + " click 1";
    }
    TempDir run;
};

TEST_F(WindowedControlsTest, MouseSpaceBarAndEscapePlayTheGame) {
    if (!HaveXvfb() || !HaveXdotool())
        GTEST_SKIP() << "xvfb-run or xdotool is not installed (scripts/setup installs both)";
    std::string start = ClickAt("tapToStartButton");
    std::string leave = ClickAt("leaveBoardingButton");
    // The game's clock and the driver's start together; each step leaves room for the other.
    std::ofstream(run.path() / "script")
        << "7.6 dump\n10.2 dump\n11.3 dump\n13.0 dump\n14.0 dump\n";
    std::string game = std::string("'") + TUMBLETOT_BINARY + "' --data-dir '" +
                       (run.path() / "data").string() + "' --levels-dir '" +
                       testLevelsDir.string() + "' --script '" + (run.path() / "script").string() +
                       "' --seconds 14.5 &";
    std::string drive = game +
                        " w=$(xdotool search --sync --name Tumbletot | head -1);"
                        " xdotool windowfocus --sync $w; sleep 6.8; " +
                        start + "; sleep 1; " + leave +
                        "; sleep 2.3; xdotool keydown space; sleep 1.2; xdotool keyup space;"
                        " sleep 0.8; xdotool key Escape; sleep 1; xdotool key Escape; wait";
    ProcessResult result = RunInXvfb({"sh", "-c", drive});
    ASSERT_EQ(result.status, 0) << result.err;
    auto dumps = Dumps(result.out);
    ASSERT_EQ(dumps.size(), 5u) << result.out << result.err;

    EXPECT_EQ(dumps[0]["gameState"], "GameBoardingState") << "the mouse tapped start";
    EXPECT_EQ(dumps[1]["gameState"], "GamePlayingState") << "and left the tutorial";
    EXPECT_EQ(dumps[1]["palsActive"], 0) << "a tap on a button is not the finger";
    EXPECT_GT(dumps[2]["palsActive"].get<int>(), 3) << "the space bar builds the tower";
    EXPECT_EQ(dumps[3]["timeScale"], 0.0) << "Escape pauses";
    EXPECT_EQ(dumps[4]["timeScale"], 1.0) << "and resumes";
}

}  // namespace
