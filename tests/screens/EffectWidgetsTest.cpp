// The small effects: the Boy's rising labels, the perfect banner's pulse, the glint sweeps, the
// pause overlay and the game camera's depth texture.
#include <vector>

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "screens/FixMobileDepth.h"
#include "screens/PerfectPanel.h"
#include "screens/ScreenFixture.h"
#include "screens/ShineAnim.h"

namespace {

// Drives each effect in the built main scene by running frames or seconds, then reads back
// positions, alpha, animator states and the time scale. Effects are set off as the game does it,
// by activating an object or clicking a control, and some checks follow at once with no frame
// between, so the reaction must happen within that call. Timed checks sit on either side of the
// moment a change is due.
class EffectWidgetsTest : public ScreenFixture {
protected:
    // The Boy's labels show only while the Boy does; the intro hides him.
    void ShowTheBoy() { boy().gameObject().SetActive(true); }
};

TEST_F(EffectWidgetsTest, APointsLabelRisesFadesHidesAndReplaysFromTheStart) {
    Start();
    ShowTheBoy();
    GameObject& label = boy().pointsGotText->gameObject();
    // The second pass starts from the label's finished state, at 50 units up and hidden, so
    // activating it must by itself reset both position and alpha before any frame runs.
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        label.SetActive(true);
        EXPECT_EQ(AnchoredOf("pointsGotText"), Vector2(0, 0));
        EXPECT_FLOAT_EQ(AlphaOf("pointsGotText"), 1);
        RunSeconds(0.5);
        float y = AnchoredOf("pointsGotText").y;
        EXPECT_GT(y, 10);
        EXPECT_LT(y, 50);
        EXPECT_FLOAT_EQ(y, std::round(y)) << "the rise snaps to whole units";
        EXPECT_LT(AlphaOf("pointsGotText"), 0.9f);
        EXPECT_TRUE(label.activeSelf());
        // That makes 1.1 s since the label was shown, by when the rise has stopped at 50 and the
        // label has switched itself off.
        RunSeconds(0.6);
        EXPECT_FLOAT_EQ(AnchoredOf("pointsGotText").y, 50);
        EXPECT_FALSE(label.activeSelf()) << "the label hides itself";
    }
}

TEST_F(EffectWidgetsTest, ThePerfectLabelSetsOffOneBannerPulseAtATime) {
    Start();
    ShowTheBoy();
    Animator& banner = *hub().perfectPanel->GetComponent<Animator>();
    EXPECT_EQ(banner.CurrentStateName(0), "PerfectPanelIdle");
    boy().perfectText->gameObject().SetActive(true);
    EXPECT_EQ(banner.CurrentStateName(0), "PerfectPanelOnAnimation");
    // This call lands while the first pulse is still playing. It must be dropped, because a queued
    // pulse would keep the banner out of its idle state at the check 0.6 s later.
    hub().perfectPanel->GetComponent<PerfectPanel>()->FadeIn();
    RunSeconds(0.6);
    EXPECT_EQ(banner.CurrentStateName(0), "PerfectPanelIdle")
        << "a show during the pulse queues no second one";
}

TEST_F(EffectWidgetsTest, AGlintWithEqualDelaysSweepsAtAFixedPause) {
    Start();
    GameObject& glint = scene().CreateObject("glint", &scene().Find("introCanvas")->transform());
    RectTransform& rect = glint.AddComponent<RectTransform>();
    ShineAnim& shine = glint.AddComponent<ShineAnim>();
    shine.speed = 0.5f;
    shine.offset = 200;
    // Equal limits leave the random pause one possible value, so the time between arrivals can be
    // predicted: 1 s of pause plus 0.5 s of sweep.
    shine.minDelay = shine.maxDelay = 1;
    // Each sweep ends at +offset; note when it gets there.
    std::vector<float> arrivals;
    bool atEnd = false;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        RunFrames(1);
        bool now = rect.anchoredPosition.x >= shine.offset;
        // Only the frame on which the glint reaches the end counts; while it rests there, atEnd
        // stays true and adds no further arrivals.
        if (now && !atEnd)
            arrivals.push_back(Time::unscaledTime());
        atEnd = now;
        // The 0.01 allows for rounding at either end. FAIL returns from the test, so the loop
        // stops at the first stray frame.
        if (rect.anchoredPosition.x < -shine.offset - 0.01f ||
            rect.anchoredPosition.x > shine.offset + 0.01f)
            FAIL() << "the glint left its sweep";
    }
    // Three arrivals give at least two gaps to measure; without this check a glint that never
    // moved would pass the loop below.
    ASSERT_GE(arrivals.size(), 3u);
    for (size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 1.5f, 0.05f) << "a 1 s pause and a 0.5 s sweep";
}

TEST_F(EffectWidgetsTest, ThePauseControlStopsTimeBehindAnOverlayAndResumes) {
    Start();
    EXPECT_FALSE(Shown("pauseButton")) << "the intro has no time to stop";
    Play(1);
    EXPECT_FALSE(Shown("pauseOverlay"));
    ASSERT_TRUE(Click("pauseButton"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Shown("pauseOverlay"));
    // The same button resumes, so it has to stay clickable while the time scale is 0.
    ASSERT_TRUE(Click("pauseButton"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Shown("pauseOverlay"));
}

TEST_F(EffectWidgetsTest, TheGameCameraAlsoRendersDepthAndKeepsItsOtherTextures) {
    Start();
    EXPECT_TRUE(hub().gameCamera->depthTextureMode & DepthTextureMode::Depth);
    GameObject& other = scene().CreateObject("other");
    // Keeping the object inactive lets the camera get its MotionVectors flag before FixMobileDepth
    // acts on activation. The exact comparison at the end then fails if Depth replaces the flag
    // instead of being added to it.
    other.SetActive(false);
    Camera& camera = other.AddComponent<Camera>();
    camera.depthTextureMode = DepthTextureMode::MotionVectors;
    other.AddComponent<FixMobileDepth>();
    other.SetActive(true);
    EXPECT_EQ(camera.depthTextureMode, DepthTextureMode::MotionVectors | DepthTextureMode::Depth);
}

}  // namespace
