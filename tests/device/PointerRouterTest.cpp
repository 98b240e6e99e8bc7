// The pointer on the canvas: taps on buttons click them and do not reach the game; taps on a
// screen that covers the game reach nothing; other presses are the finger.
#include "device/PointerRouter.h"

#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

// The scene holds one button of 200 by 100 at the middle of the canvas, so it reaches from 440 to
// 640 across and from 910 to 1010 up. Presses go to the router directly, and a frame has to run
// before Input shows what became of them.
class PointerRouterTest : public EngineFixture {
protected:
    PointerRouterTest() {
        GameObject& canvas = scene().CreateObject("Canvas");
        GameObject& start = scene().CreateObject("start", &canvas.transform());
        start.AddComponent<RectTransform>().sizeDelta = {200, 100};
        start.AddComponent<Button>().onClick.push_back([this] { ++clicks; });
    }
    void Press(Vector2 at) { router.Press(scene(), at, at); }
    void Release(Vector2 at) { router.Release(scene(), at, at); }

    device::PointerRouter router;
    int clicks = 0;
    const Vector2 onButton{540, 960};
    const Vector2 offButton{100, 100};
};

TEST_F(PointerRouterTest, ATapOnAButtonClicksItAndIsNoFinger) {
    Press(onButton);
    RunFrames(1);
    EXPECT_FALSE(Input::GetPointer());
    // The release is 50 to the side, at 590 and so still within the button's edge at 640: a tap
    // may slide as long as it ends on the button.
    Release(onButton + Vector2{50, 0});
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::GetPointerUp());
}

TEST_F(PointerRouterTest, APressSlidOffTheButtonClicksNothing) {
    Press(onButton);
    Release(offButton);
    RunFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Input::GetPointer());
}

// What a press is gets settled where it begins. One that starts off the button stays the finger,
// so its release over the button ends the hold and clicks nothing.
TEST_F(PointerRouterTest, APressElsewhereIsTheFingerUntilReleasedEvenOverAButton) {
    Press(offButton);
    RunFrames(1);
    EXPECT_TRUE(Input::GetPointerDown());
    Release(onButton);
    RunFrames(1);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRouterTest, AScreenThatCoversTheGameTakesTapsFromButtonsAndTheFinger) {
    GameObject& cover = scene().CreateObject("cover", &scene().Find("Canvas")->transform());
    // As large as the canvas, so both test points lie under it; blocksTaps is what makes it take
    // them.
    cover.AddComponent<RectTransform>().sizeDelta = {1080, 1920};
    cover.AddComponent<CanvasGroup>().blocksTaps = true;
    for (Vector2 at : {onButton, offButton}) {
        Press(at);
        RunFrames(1);
        EXPECT_FALSE(Input::GetPointer());
        Release(at);
        RunFrames(1);
        EXPECT_FALSE(Input::GetPointerUp());
    }
    // PressFinger skips the buttons but not the cover, so the press is lost. Once the cover is
    // inactive, the same call gets through.
    router.PressFinger(scene(), offButton, offButton);
    RunFrames(1);
    EXPECT_FALSE(Input::GetPointer()) << "a press that could only be the finger is dropped";
    EXPECT_EQ(clicks, 0);

    cover.SetActive(false);
    router.PressFinger(scene(), offButton, offButton);
    RunFrames(1);
    EXPECT_TRUE(Input::GetPointerDown());
    router.ReleaseFinger(offButton);
    RunFrames(1);
    EXPECT_TRUE(Input::GetPointerUp());
}

// Press and release both lie on the button, which would be a click through Press and Release. The
// pointer is read after the release, so that check shows only that no finger stays down.
TEST_F(PointerRouterTest, APressThatCanOnlyBeTheFingerNeverClicksAButton) {
    router.PressFinger(scene(), onButton, onButton);
    router.ReleaseFinger(onButton);
    RunFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Input::GetPointer());
}

}  // namespace
