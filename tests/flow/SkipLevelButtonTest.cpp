// The skip-level control slides between hidden (x 100) and shown (x -82).
#include <algorithm>
#include <vector>

#include "flow/FlowFixture.h"
#include "platform/ui/RectTransform.h"

namespace {

class SkipLevelButtonTest : public FlowFixture {
protected:
    float x() const { return hub->skipLevelButtonRectTransform->anchoredPosition.x; }
    // x at every frame for `seconds`.
    std::vector<float> Track(double seconds) {
        std::vector<float> xs;
        // One sample follows each frame, at 60 frames a second: 0.4 seconds give 24 values and 0.6
        // give 36.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames(1);
            xs.push_back(x());
        }
        return xs;
    }
};

TEST_F(SkipLevelButtonTest, ShowingTwiceSlidesInOnce) {
    Start();
    game().SetSkipLevelButtonVisible(true);
    std::vector<float> firstHalf = Track(0.4);
    // The repeated call comes 24 frames into the slide, where a restarted slide would show as a
    // jump back toward 100.
    game().SetSkipLevelButtonVisible(true);
    std::vector<float> secondHalf = Track(0.6);
    firstHalf.insert(firstHalf.end(), secondHalf.begin(), secondHalf.end());
    // Showing lowers x from 100 to -82, so the samples must be ascending when read backwards.
    EXPECT_TRUE(std::is_sorted(firstHalf.rbegin(), firstHalf.rend())) << "never jumps back";
    EXPECT_FLOAT_EQ(x(), -82);

    game().SetSkipLevelButtonVisible(true);
    EXPECT_FLOAT_EQ(x(), -82) << "a shown control stays put";
    EXPECT_FLOAT_EQ(Track(0.2).back(), -82);
}

TEST_F(SkipLevelButtonTest, HidingDuringTheShowSlideSnapsToShownFirst) {
    Start();
    game().SetSkipLevelButtonVisible(true);
    RunSeconds(0.3);
    game().SetSkipLevelButtonVisible(false);
    // No frame has run since the hide call, so the jump to -82 happens inside the call; the slide
    // back to 100 starts from there.
    EXPECT_FLOAT_EQ(x(), -82);
    std::vector<float> xs = Track(1);
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    EXPECT_FLOAT_EQ(x(), 100);
}

TEST_F(SkipLevelButtonTest, HidingRightAfterShowingEndsHidden) {
    Start();
    game().SetSkipLevelButtonVisible(true);
    // No frame runs between the two calls, and the later one must decide where the control ends.
    game().SetSkipLevelButtonVisible(false);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(x(), 100);
}

TEST_F(SkipLevelButtonTest, AHiddenControlStaysHidden) {
    Start();
    game().SetSkipLevelButtonVisible(false);
    EXPECT_FLOAT_EQ(x(), 100);
    EXPECT_FLOAT_EQ(Track(0.2).back(), 100);
}

}  // namespace
