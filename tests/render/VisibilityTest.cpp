// Which boxes the cameras see, and when an object hears that it left every view.
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

// Stands in for game code that listens: the engine reaches it through the listener interface, and
// the tests read how often.
class OutOfViewCounter : public Component, public OutOfViewListener {
public:
    int calls = 0;

protected:
    void OnOutOfView() override { ++calls; }
};

class VisibilityTest : public EngineFixture {
protected:
    // A camera at `position` looking along +z, turned by `yaw` degrees about y.
    Camera& AddCamera(Vector3 position = Math::Zero, float yaw = 0) {
        // Each camera gets its own object, so a test can turn, disable or destroy one without
        // touching another.
        GameObject& object = scene().CreateObject("camera");
        object.transform().SetPositionAndRotation(position, Math::Euler(0, yaw, 0));
        return object.AddComponent<Camera>();
    }
    // A unit box straight ahead of the default camera, with two listeners on its object.
    MeshRenderer& AddBox(Vector3 position = {0, 0, 10}) {
        GameObject& object = scene().CreateObject("box");
        object.transform().SetPosition(position);
        // One listener is added before the renderer and one after it, so the tests fail if being
        // told depends on the order of the components.
        first = &object.AddComponent<OutOfViewCounter>();
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        second = &object.AddComponent<OutOfViewCounter>();
        return renderer;
    }
    void ExpectCalls(int expected) {
        EXPECT_EQ(first->calls, expected);
        EXPECT_EQ(second->calls, expected);
    }

    // Both point into the box made last by AddBox. They are null before the first box, and must
    // not be read once that box is destroyed and a frame has run.
    OutOfViewCounter* first = nullptr;
    OutOfViewCounter* second = nullptr;
};

struct PlacementCase {
    const char* what;
    float fieldOfView;
    float cameraYaw;
    Vector3 boxPosition;
    bool seen;
};

TEST_F(VisibilityTest, BoxLeavingTheViewVolumeIsToldOnce) {
    // The box reaches half a unit each way from its centre. At 3.5 sideways its near edge is at
    // 3.0, inside the view; at 4 the edge is at 3.5, outside even at depth 10.5, where the view
    // reaches about 3.41. At 20 degrees the view there reaches only about 1.04, so a box at 2 with
    // its edge at 1.5 is out. Along z, the box at 1000.2 starts at 999.7 and the one at 1001
    // starts at 1000.5, on either side of the far plane.
    const PlacementCase cases[] = {
        {"ahead", 60, 0, {0, 0, 10}, true},
        {"behind", 60, 0, {0, 0, -10}, false},
        // At 10 ahead a 9:16 view at 60 degrees reaches 3.25 sideways and 5.77 up (the box reaches
        // 10.5, where the view is a little wider).
        {"past the right side", 60, 0, {4, 0, 10}, false},
        {"past the left side", 60, 0, {-4, 0, 10}, false},
        {"above", 60, 0, {0, 7, 10}, false},
        {"below", 60, 0, {0, -7, 10}, false},
        {"straddling the right side", 60, 0, {3.5f, 0, 10}, true},
        {"inside a wide view", 60, 0, {2, 0, 10}, true},
        {"outside a narrow view", 20, 0, {2, 0, 10}, false},
        {"beyond the far plane", 60, 0, {0, 0, 1001}, false},
        {"straddling the far plane", 60, 0, {0, 0, 1000.2f}, true},
        {"nearer than the near plane", 60, 0, {0, 0, -0.25f}, false},
        {"ahead of a camera turned right", 60, 90, {10, 0, 0}, true},
        {"beside a camera turned right", 60, 90, {0, 0, 10}, false},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& camera = AddCamera(Math::Zero, c.cameraYaw);
        camera.fieldOfView = c.fieldOfView;
        // The box starts ten units along the camera's own forward, so even the turned cameras see
        // it before it is moved.
        MeshRenderer& box = AddBox(camera.transform().forward() * 10.0f);
        RunFrames(1);
        // Without having been seen the box could not leave, and a count of zero would prove
        // nothing.
        ASSERT_TRUE(box.isVisible());

        box.transform().SetPosition(c.boxPosition);
        // More than one frame runs, so a listener that is told again on each frame out of view
        // would push the count past one.
        RunFrames(3);
        EXPECT_EQ(box.isVisible(), c.seen);
        ExpectCalls(c.seen ? 0 : 1);

        // A camera left over from this case could see the next case's box. Destroying waits for
        // the end of a frame, hence the frame run after it.
        scene().Destroy(camera.gameObject());
        scene().Destroy(box.gameObject());
        RunFrames(1);
    }
}

// Being out of view is not enough to be told; the box must have been in view before.
TEST_F(VisibilityTest, BoxNeverSeenStaysQuiet) {
    AddCamera();
    MeshRenderer& box = AddBox({0, 0, -10});
    RunFrames(3);
    EXPECT_FALSE(box.isVisible());
    ExpectCalls(0);
}

TEST_F(VisibilityTest, BoxSeenAgainCanLeaveAgain) {
    AddCamera();
    MeshRenderer& box = AddBox();
    for (int departures = 1; departures <= 2; ++departures) {
        RunFrames(1);
        // The box is put back before the count is read, but no frame runs in between, so the count
        // still shows only this departure. The frame at the top of the next round then sees the
        // box again.
        box.transform().SetPosition({0, 0, -10});
        RunFrames(2);
        box.transform().SetPosition({0, 0, 10});
        ExpectCalls(departures);
    }
}

TEST_F(VisibilityTest, LastCameraThatSeesTheBoxDecides) {
    Camera& ahead = AddCamera();
    // Standing at z = 20 and turned by 180 degrees, this camera looks back along -z and has the
    // box ten units ahead, just as the first one does.
    Camera& facingBack = AddCamera({0, 0, 20}, 180);
    MeshRenderer& box = AddBox();
    RunFrames(1);

    ahead.SetEnabled(false);
    RunFrames(2);
    EXPECT_TRUE(box.isVisible());
    ExpectCalls(0);

    // The first camera was dropped by disabling the component, this one by deactivating its
    // object; both ways must take a camera out of the count. With no camera left, the box counts
    // as having left the view.
    facingBack.gameObject().SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(box.isVisible());
    ExpectCalls(1);
}

TEST_F(VisibilityTest, DisabledRendererIsSkippedAndStartsOver) {
    AddCamera();
    MeshRenderer& box = AddBox();
    RunFrames(1);

    box.SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(box.isVisible());

    // The box was in view before it was disabled and is out of view when enabled again. If the
    // earlier sighting were kept, the listeners would be told now; the count of zero shows that
    // disabling forgets it and does not itself count as leaving.
    box.transform().SetPosition({0, 0, -10});
    box.SetEnabled(true);
    RunFrames(2);
    ExpectCalls(0);
}

// Objects without a listener are not watched each frame; they still answer whether a camera
// sees them, and one that gains a listener in view is told when it leaves.
TEST_F(VisibilityTest, BoxWithoutListenerAnswersAndOneThatGainsAListenerIsToldOnLeaving) {
    AddCamera();
    GameObject& object = scene().CreateObject("plain box");
    object.transform().SetPosition({0, 0, 10});
    MeshRenderer& box = object.AddComponent<MeshRenderer>();
    RunFrames(1);
    EXPECT_TRUE(box.isVisible());
    object.transform().SetPosition({0, 0, -10});
    RunFrames(1);
    EXPECT_FALSE(box.isVisible());

    object.transform().SetPosition({0, 0, 10});
    RunFrames(1);
    auto& counter = object.AddComponent<OutOfViewCounter>();
    // The new listener needs a frame with the box in view, so that there is a sighting to leave
    // from.
    RunFrames(1);
    object.transform().SetPosition({0, 0, -10});
    RunFrames(2);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(VisibilityTest, MainCameraIsTheEnabledTaggedOne) {
    Camera& untagged = AddCamera();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& tagged = AddCamera();
    tagged.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.SetEnabled(false);
    // The disabled camera keeps its tag, so two cameras now carry it and only being enabled
    // decides between them.
    untagged.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &untagged);
}

}  // namespace
