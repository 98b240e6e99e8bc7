// The game in a real window under a virtual X server (Mesa's software GL): a run in progress is
// drawn with its sky, the Boy's tower and the HUD's text.
#include <stb/stb_image.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "character/Boy.h"
#include "engine/render/CanvasLayout.h"
#include "engine/render/SkyPalette.h"
#include "flow/GameManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"
#include "support/MainSceneFixture.h"
#include "support/ProcessRun.h"
#include "support/XvfbRun.h"

namespace {

constexpr int width = windowWidth;
constexpr int height = windowHeight;

// Four bytes a pixel, row after row from the top. At does not check its range, so the caller must
// have compared w and h with the size it loops over.
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;

    Color At(int x, int y) const {  // y from the top
        const unsigned char* p = &rgba[(std::size_t(y) * w + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
};

Picture Load(const std::filesystem::path& file) {
    Picture picture;
    int channels = 0;
    // Row 0 has to be the top one, as At expects; the flag is global to stb, so it is set before
    // the load. The 4 asks for RGBA whatever the file holds, while channels gets the file's own
    // count.
    stbi_set_flip_vertically_on_load(0);
    unsigned char* data = stbi_load(file.c_str(), &picture.w, &picture.h, &channels, 4);
    if (data) {
        picture.rgba.assign(data, data + std::size_t(picture.w) * picture.h * 4);
        stbi_image_free(data);
    }
    return picture;
}

// The largest difference in one channel, with alpha left out. A limit of 0.02 therefore allows
// about 5 steps of 255 in each channel.
float Distance(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The box's colour in any light: the same colour, darker or brighter.
bool IsShadeOf(Color p, Color c) {
    // k is the brightness at which c comes closest to p. For c (0.8, 0.4, 0.2) and p (0.4, 0.2,
    // 0.1) it is 0.42 / 0.84 = 0.5, and c at half brightness is p exactly, so p is a shade. The
    // lower limit on k keeps out near-black pixels, which would pass as a dark shade of nearly
    // every colour. A black c gives 0 / 0, and the comparison is then false.
    float k = (p.r * c.r + p.g * c.g + p.b * c.b) / (c.r * c.r + c.g * c.g + c.b * c.b);
    return k > 0.3f && Distance(p, {c.r * k, c.g * k, c.b * k, 1}) < 0.04f;
}

class WindowedRunTest : public MainSceneFixture {
protected:
    // The window runs in a process of its own, so the test cannot ask it for colours or places. It
    // takes them from this scene, which must stay alive because score points into it.
    void SetUp() override {
        // The colours and the layout to look for, from the same scene built headless.
        Start(1);
        boyColor = boy().GetComponent<MeshRenderer>()->color;
        score = hub().scoreText.Get();
        std::vector<engine::CanvasLayout::Element> elements;
        engine::CanvasLayout::Collect(scene(), elements);
        for (const auto& e : elements)
            if (e.object == &score->gameObject())
                scoreRect = e.rect;
        sky = engine::SkyFor(RenderSettings::skybox());
    }

    Color boyColor;
    const Text* score = nullptr;
    engine::CanvasRect scoreRect;
    engine::SkyGradient sky;
    TempDir run;
};

TEST_F(WindowedRunTest, ARunInProgressShowsTheSkyTheTowerAndTheHudText) {
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    std::filesystem::path shot = run.path() / "run.png";
    std::filesystem::path stats = run.path() / "stats.json";
    // After the splash, with room for a slow first frame: start, leave the tutorial, and build
    // a tower.
    std::ofstream(run.path() / "script") << "7.0 click tapToStartButton\n"
                                            "7.3 click leaveBoardingButton\n"
                                            "9.0 press\n";
    // The press needs the run to be under way: the boarding tests see the playing state by 1.6
    // seconds after leaving, here 8.9. It is never released, so the tower is still being built
    // when the picture is taken at 10.5.
    ProcessResult result =
        RunInXvfb({TUMBLETOT_BINARY, "--data-dir", (run.path() / "data").string(), "--script",
                   (run.path() / "script").string(), "--seconds", "10.6", "--screenshot",
                   shot.string(), "--screenshot-at", "10.5", "--frame-stats", stats.string()});
    ASSERT_EQ(result.status, 0) << result.err;
    Picture picture = Load(shot);
    // These are assertions, not expectations, because the loops below index the pixels by the
    // window's size.
    ASSERT_EQ(picture.w, width) << result.err;
    ASSERT_EQ(picture.h, height);

    int skyPixels = 0, boyPixels = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color p = picture.At(x, y);
            // The height of the pixel's centre as a share of the window, counted from the bottom,
            // while y counts from the top.
            float up = 1 - (y + 0.5f) / height;
            // The lowest 15 percent are plain horizon colour; above that t climbs to 1 at the top,
            // and t * t * (3 - 2 * t) eases it at both ends. At t 0.25 the sky has only about 0.16
            // of the top colour, at 0.5 exactly half.
            float t = std::clamp((up - 0.15f) / 0.85f, 0.0f, 1.0f);
            skyPixels += Distance(p, Mix(sky.horizon, sky.top, t * t * (3 - 2 * t))) < 0.02f;
            boyPixels += IsShadeOf(p, boyColor);
        }
    EXPECT_GT(skyPixels, width * height / 10) << "the sky";
    EXPECT_GT(boyPixels, 500) << "the Boy and its pals";

    engine::CanvasRect at = engine::CanvasLayout::Fit({float(width), float(height)});
    // Window pixels for each canvas unit, used to carry the score's rectangle over to the picture.
    float scale = at.size().x / engine::CanvasLayout::referenceSize.x;
    int textPixels = 0, otherPixels = 0;
    // Canvas heights grow upwards and picture rows downwards, so the rectangle's upper edge gives
    // the first row. In a window 960 high at scale 0.5, an edge at 1800 would be row 60.
    for (int y = int(height - scoreRect.max.y * scale); y < int(height - scoreRect.min.y * scale);
         ++y)
        for (int x = int(scoreRect.min.x * scale); x < int(scoreRect.max.x * scale); ++x) {
            bool text = Distance(picture.At(x, y), score->color) < 0.05f;
            textPixels += text;
            otherPixels += !text;
        }
    EXPECT_GT(textPixels, 15) << "the score's glyphs";
    // Both counts are needed: a block filled with the text's colour would pass the first check,
    // but glyphs leave gaps.
    EXPECT_GT(otherPixels, 15) << "with something else between them";

    // With exceptions turned off, a missing or broken file gives a discarded value, which the next
    // line reports as a failure.
    nlohmann::json figures = nlohmann::json::parse(std::ifstream(stats), nullptr, false);
    ASSERT_TRUE(figures.is_object());
    EXPECT_GT(figures["frames"].get<int>(), 10);
    EXPECT_LT(figures["drawCalls"]["max"].get<double>(), 30);
    EXPECT_GT(figures["firstFrameMs"].get<double>(), 0);
}

}  // namespace
