// Component lifecycle: creation and enable inside the copy call, first active before the first
// step, cascading activation, deferred destroy and weak references.
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

// Where every recorder writes. It is global because the recorders are made inside templates; the
// fixture points it at its own list, and it must be set whenever a recorder's hook runs.
std::vector<std::string>* journal = nullptr;

// Writes each hook it receives into the journal as label:hook, so that a test can compare the
// order across objects.
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) { journal->push_back(label_ + ":" + what); }
    std::string label_;
};

class LifecycleTest : public EngineFixture {
protected:
    LifecycleTest() { journal = &events; }
    ~LifecycleTest() override {
        // Clearing the scene runs the disable and destroy hooks of the recorders still alive. That
        // has to happen here, while the event list and the journal pointer are still valid,
        // because the base class is torn down only after both are gone.
        scene().Clear(true);
        journal = nullptr;
    }
    // Hands over the events and leaves the list empty, so each check sees only what happened since
    // the last one.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    // The active flag is set only after both recorders are in place. An inactive copy shows no
    // events at all, so the hooks wait until the whole tree is built.
    Template RecorderTemplate(bool active = true) {
        return {"thing", [active](GameObject& root) {
                    root.AddComponent<Recorder>("root");
                    GameObject& child = root.scene().CreateObject("child", &root.transform());
                    child.AddComponent<Recorder>("child");
                    root.SetActive(active);
                }};
    }

    std::vector<std::string> events;
};

using ::testing::ElementsAre;

TEST_F(LifecycleTest, CopyRunsCreateAndEnableInsideTheCall) {
    GameObject& copy = scene().Instantiate(RecorderTemplate(), {1, 2, 3}, Math::Identity);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("root:create", "root:enable", "child:create", "child:enable"));
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));
}

TEST_F(LifecycleTest, InactiveCopyIsCreatedOnFirstActivation) {
    GameObject& copy = scene().Instantiate(RecorderTemplate(false), {}, Math::Identity);
    EXPECT_TRUE(TakeEvents().empty());
    copy.SetActive(true);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("root:create", "root:enable", "child:create", "child:enable"));
    // Turning the copy off and on again brings disable and enable but no second create.
    copy.SetActive(false);
    copy.SetActive(true);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("root:disable", "child:disable", "root:enable", "child:enable"));
}

TEST_F(LifecycleTest, StartComesBeforeTheFirstStepAndFrame) {
    scene().Instantiate(RecorderTemplate(), {}, Math::Identity);
    TakeEvents();
    RunFrames(2);  // 2/60 s: one physics step of 0.02 s falls due in the second frame
    // The first frame reaches only 0.0167 s, short of a step. The second reaches 0.0333 s, and its
    // step runs before the frame hooks. Start comes once, for both objects, ahead of all of these.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("root:start", "child:start", "root:frame", "child:frame", "root:after",
                            "child:after", "root:step", "child:step", "root:frame", "child:frame",
                            "root:after", "child:after"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndStopsTheirHooks) {
    GameObject& copy = scene().Instantiate(RecorderTemplate(), {}, Math::Identity);
    RunFrames(1);
    TakeEvents();
    copy.SetActive(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("root:disable", "child:disable"));
    RunFrames(3);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(LifecycleTest, ChildInactiveItselfStaysInactiveWhenParentActivates) {
    GameObject& copy = scene().Instantiate(RecorderTemplate(), {}, Math::Identity);
    GameObject& child = copy.transform().GetChild(0).gameObject();
    // The child is switched off on its own account before its parent is, so it keeps its own
    // inactive flag when the parent comes back.
    child.SetActive(false);
    copy.SetActive(false);
    TakeEvents();
    copy.SetActive(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("root:enable"));
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
    GameObject& holder = scene().CreateObject("holder");
    holder.SetActive(false);
    GameObject& copy = scene().Instantiate(RecorderTemplate(), {}, Math::Identity);
    TakeEvents();
    // Nothing calls SetActive on the copy; the inactive new parent alone switches it and its child
    // off.
    copy.transform().SetParent(&holder.transform());
    EXPECT_THAT(TakeEvents(), ElementsAre("root:disable", "child:disable"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadEmpty) {
    GameObject& copy = scene().Instantiate(RecorderTemplate(), {}, Math::Identity);
    Ref<GameObject> ref = copy;
    Ref<Recorder> childRecorder =
        copy.transform().GetChild(0).gameObject().GetComponent<Recorder>();
    RunFrames(1);
    TakeEvents();

    scene().Destroy(copy);
    // Destroying only marks the object at once. References stay filled until the end of the next
    // frame, after which the plain reference to the copy must not be used.
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(copy.IsDestroyed());
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(scene().Find("thing"), nullptr);
    std::vector<std::string> tail = TakeEvents();
    ASSERT_GE(tail.size(), 4u);
    // The object still takes part in its last frame, so step and frame hooks may come first. Only
    // the last four events belong to the destroying: everything is disabled, parent first, before
    // anything is destroyed.
    EXPECT_THAT(std::vector<std::string>(tail.end() - 4, tail.end()),
                ElementsAre("root:disable", "child:disable", "root:destroy", "child:destroy"));
}

TEST_F(LifecycleTest, ComponentDisabledBeforeStartStartsWhenEnabled) {
    GameObject& object = scene().CreateObject("solo");
    Recorder& r = object.AddComponent<Recorder>("solo");
    r.SetEnabled(false);
    RunFrames(2);
    // Create and enable ran inside AddComponent, before the component was disabled. Start is held
    // back, not lost, and comes on the first frame after enabling.
    EXPECT_THAT(TakeEvents(), ElementsAre("solo:create", "solo:enable", "solo:disable"));
    r.SetEnabled(true);
    RunFrames(1);
    // Three frames make 0.05 s, and the second step falls due at 0.04 s, so this frame includes
    // one.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("solo:enable", "solo:start", "solo:step", "solo:frame", "solo:after"));
}

}  // namespace
