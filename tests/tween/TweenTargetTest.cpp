// Tweens on transforms and UI components: what each one moves, rotation modes, and tweens dying
// with their objects.
#include <functional>
#include <string>
#include <utility>

#include "TweenFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// Checks tweens on transforms and UI components by playing them for a set time and reading back
// what they moved. The parameterized suites carry their cases as data: Target pairs a function
// that starts a tween with one that reads the driven value, and Turn lists the angles expected
// along a rotation. Tests start a tween through Tweens, advance it with the fixture's Play, and
// then compare. Linear easing is set wherever an intermediate value is checked, so half the time
// means half the way. The last test destroys the object under running tweens and expects silence.
class TweenTargetTest : public TweenFixture {
protected:
    GameObject& Make(const std::string& name) { return scene.CreateObject(name); }
};

// A tween built on a fresh object, and the value it drives read back as a vector.
struct Target {
    // Becomes the test's name through the generator lambda, so it must be unique within the suite
    // and made of letters, digits or underscores.
    std::string name;
    // Returns the tween with its default ease; the test sets linear before the first Play.
    std::function<Tween(GameObject&)> start;
    std::function<Vector3(GameObject&)> read;
    Vector3 half;  // linear, halfway
    Vector3 end;
};

// Runs one test body for all Target rows; every row's tween lasts one second, which the two
// half-second Plays rely on.
class TweenTargetKindTest : public TweenTargetTest, public ::testing::WithParamInterface<Target> {};

TEST_P(TweenTargetKindTest, DrivesItsValueFromStartToEnd) {
    GameObject& parent = Make("parent");
    parent.transform().SetPosition({10, 0, 0});
    // The parent already stands at x = 10, so world and local positions differ from the start. A
    // tween that mixed up the two spaces would miss its numbers.
    GameObject& object = scene.CreateObject("object", &parent.transform());
    GetParam().start(object).SetEase(Ease::Linear);
    Play(0.5f);
    EXPECT_TRUE(Math::Equal(GetParam().read(object), GetParam().half));
    Play(0.5f);
    EXPECT_TRUE(Math::Equal(GetParam().read(object), GetParam().end));
}

// Pads a 2D value with z = 0 so that all rows can share the Vector3 reader and the same
// comparison.
Vector3 Flat(Vector2 v) {
    return {v.x, v.y, 0};
}
// Puts a single number in x, for values such as alpha or a slider position; it builds both the
// reading and the expected value.
Vector3 Scalar(float v) {
    return {v, 0, 0};
}
// Finds the component or adds it on first use. The start function and the reader both call this,
// so the reader sees the component the tween drives and not a fresh one at its defaults.
template <class C>
C& Ensure(GameObject& o) {
    C* c = o.GetComponent<C>();
    return c ? *c : o.AddComponent<C>();
}

Vector3 World(GameObject& o) {
    return o.transform().position();
}
Vector3 Local(GameObject& o) {
    return o.transform().localPosition();
}

// Everything starts at its default; the object sits at local (0,0,0) under a parent at x = 10.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenTargetKindTest,
    ::testing::Values(
        Target{"Move",
               [](GameObject& o) {
                   // The world position starts at the parent's (10, 0, 0), so halfway to (12, 2,
                   // 0) is (11, 1, 0). Read as a local target, it would end at x = 22.
                   return Tweens::Move(o.transform(), {12, 2, 0}, 1);
               },
               World,
               {11, 1, 0},
               {12, 2, 0}},
        Target{"MoveX",
               [](GameObject& o) { return Tweens::MoveX(o.transform(), 14, 1); },
               World,
               {12, 0, 0},
               {14, 0, 0}},
        Target{"MoveZ",
               [](GameObject& o) { return Tweens::MoveZ(o.transform(), 2, 1); },
               World,
               {10, 0, 1},
               {10, 0, 2}},
        Target{"LocalMove",
               [](GameObject& o) {
                   // The local start is zero whatever the parent does, so halfway is simply half
                   // the target: (0, 2, 1).
                   return Tweens::LocalMove(o.transform(), {0, 4, 2}, 1);
               },
               Local,
               {0, 2, 1},
               {0, 4, 2}},
        Target{"LocalMoveY",
               [](GameObject& o) { return Tweens::LocalMoveY(o.transform(), 4, 1); },
               Local,
               {0, 2, 0},
               {0, 4, 0}},
        Target{"Scale",
               [](GameObject& o) {
                   // Scale starts at 1 on each axis: x goes 1, 2, 3 and z goes 1, 3, 5, while y
                   // already equals its target and must stay at 1.
                   return Tweens::Scale(o.transform(), {3, 1, 5}, 1);
               },
               [](GameObject& o) { return o.transform().localScale(); },
               {2, 1, 3},
               {3, 1, 5}},
        Target{"ScaleUniform",
               [](GameObject& o) { return Tweens::Scale(o.transform(), 0, 1); },
               [](GameObject& o) { return o.transform().localScale(); },
               {0.5f, 0.5f, 0.5f},
               {0, 0, 0}},
        Target{"AnchorPos",
               [](GameObject& o) {
                   // The RectTransform is added here, before the tween is built on it;
                   // anchoredPosition starts at (0, 0), so halfway is (20, -10).
                   return Tweens::AnchorPos(Ensure<RectTransform>(o), {40, -20}, 1);
               },
               [](GameObject& o) { return Flat(Ensure<RectTransform>(o).anchoredPosition); },
               {20, -10, 0},
               {40, -20, 0}},
        Target{"AnchorPosY",
               [](GameObject& o) { return Tweens::AnchorPosY(Ensure<RectTransform>(o), 8, 1); },
               [](GameObject& o) { return Flat(Ensure<RectTransform>(o).anchoredPosition); },
               {0, 4, 0},
               {0, 8, 0}},
        Target{"FadeGroup",
               [](GameObject& o) { return Tweens::Fade(Ensure<CanvasGroup>(o), 0, 1); },
               [](GameObject& o) { return Scalar(Ensure<CanvasGroup>(o).alpha); }, Scalar(0.5f),
               Scalar(0)},
        Target{"FadeText", [](GameObject& o) { return Tweens::Fade(Ensure<Text>(o), 0, 1); },
               [](GameObject& o) { return Scalar(Ensure<Text>(o).color.a); }, Scalar(0.5f),
               Scalar(0)},
        Target{"FadeImage", [](GameObject& o) { return Tweens::Fade(Ensure<Image>(o), 0, 1); },
               [](GameObject& o) { return Scalar(Ensure<Image>(o).alpha()); }, Scalar(0.5f),
               Scalar(0)},
        Target{"SliderValue", [](GameObject& o) { return Tweens::Value(Ensure<Slider>(o), 1, 1); },
               [](GameObject& o) { return Scalar(Ensure<Slider>(o).value()); }, Scalar(0.5f),
               Scalar(1)}),
    [](const auto& info) { return info.param.name; });

// A one-axis tween must write back just its own component. If it stored the whole vector from its
// start, the y = 7 and z = 3 set halfway would return to 0 on the next update.
TEST_F(TweenTargetTest, OneAxisLeavesTheOthersToWhateverElseMovesThem) {
    Transform& t = Make("box").transform();
    Tweens::MoveX(t, 2, 1).SetEase(Ease::Linear);
    Play(0.5f);
    // Keeps the x the tween has reached and changes the other two axes, as a second mover would.
    t.SetPosition({t.position().x, 7, 3});
    Play(0.5f);
    EXPECT_TRUE(Math::Equal(t.position(), {2, 7, 3}));
}

// Compares orientations, not angle triples (350 and -10 are the same turn).
bool SameRotation(Quaternion a, Vector3 euler) {
    // Multiplying by the inverse leaves the turn that separates the two orientations. glm::angle
    // gives it in radians, so the tolerance is about 0.06 degrees.
    return glm::angle(a * glm::inverse(Math::Euler(euler))) < 1e-3f;
}

// One rotation about Y in degrees: where it starts, what is passed to Rotate, and where it should
// be after 0.25, 0.5 and 1 second.
struct Turn {
    std::string name;
    RotateMode mode;
    float startY;
    float argumentY;
    // Needed because a full turn looks like no turn: in the FullTurns row the halfway and end
    // angles both equal the start, and the quarter alone shows movement.
    float quarterY;
    float halfY;
    float endY;
};

class TweenRotateModeTest : public TweenTargetTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(TweenRotateModeTest, TurnsAboutYAsTheModeReadsTheAngles) {
    const Turn& turn = GetParam();
    Transform& t = Make("spinner").transform();
    t.SetEulerAngles({0, turn.startY, 0});
    Tweens::Rotate(t, {0, turn.argumentY, 0}, 1, turn.mode).SetEase(Ease::Linear);
    // Naming std::pair in the first element fixes the element type; the other braces convert to
    // it.
    for (auto [at, y] : {std::pair{0.25f, turn.quarterY}, {0.5f, turn.halfY}, {1.0f, turn.endY}}) {
        // Plays just the time still missing to the checkpoint: 0.25, then 0.25, then 0.5 seconds.
        Play(at - now);
        EXPECT_TRUE(SameRotation(t.rotation(), {0, y, 0}))
            << "at " << now << " s: " << t.eulerAngles().y << " instead of " << y;
    }
}

// Fast takes the short arc: 350 to 10 is +20 degrees, passing 355 and 0. FastBeyond360 keeps the
// full 720, so a quarter is 180. WorldAxisAdd adds to the start: 90 + 360 / 4 = 180, then 270,
// then 450, which is 90 again.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenRotateModeTest,
    ::testing::Values(Turn{"ShortestWay", RotateMode::Fast, 350, 10, 355, 0, 10},
                      Turn{"ShortestWayBack", RotateMode::Fast, 10, 350, 5, 0, 350},
                      Turn{"FullTurns", RotateMode::FastBeyond360, 0, 720, 180, 0, 0},
                      Turn{"RelativeTurn", RotateMode::WorldAxisAdd, 90, 360, 180, 270, 90}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenTargetTest, LocalRotationTurnsRelativeToTheParent) {
    GameObject& parent = Make("parent");
    parent.transform().SetEulerAngles({0, 90, 0});
    Transform& child = scene.CreateObject("child", &parent.transform()).transform();
    Tweens::LocalRotate(child, {0, 0, 90}, 1).SetEase(Ease::Linear);
    Play(1);
    EXPECT_TRUE(SameRotation(child.localRotation(), {0, 0, 90}));
    // The world rotation is the parent's 90 about Y combined with the child's own 90 about Z, so
    // the tween must have left the parent's part out of its target.
    EXPECT_TRUE(SameRotation(child.rotation(), {0, 90, 90}));
}

TEST_F(TweenTargetTest, IncrementalTurnsKeepAdding) {
    Transform& t = Make("spinner").transform();
    Tweens::Rotate(t, {0, 90, 0}, 1, RotateMode::WorldAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    // Two whole turns of 90 plus half of the third: 180 + 45 = 225. Restarting loops would show 45
    // here.
    Play(2.5f);
    EXPECT_TRUE(SameRotation(t.rotation(), {0, 225, 0}));
    Play(0.5f);
    EXPECT_TRUE(SameRotation(t.rotation(), {0, 270, 0}));
}

TEST_F(TweenTargetTest, ATweenDiesWithItsObjectWithoutCallbacks) {
    int callbacks = 0;
    GameObject& box = Make("box");
    Text& label = box.AddComponent<Text>();
    Tween move = Tweens::Move(box.transform(), {1, 0, 0}, 1).OnComplete([&] { ++callbacks; });
    Tween fade = Tweens::Fade(label, 0, 1).OnComplete([&] { ++callbacks; });
    // The sequence has no target of its own here; it must die because the Scale tween inside it
    // belongs to the box.
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendInterval(0.25f)
        .Append(Tweens::Scale(box.transform(), 2, 1))
        .AppendCallback([&] { ++callbacks; })
        .OnComplete([&] { ++callbacks; });
    // Move and fade are halfway, and the sequence is 0.25 seconds into its scaling, so all three
    // are running when the box goes.
    Play(0.5f);
    Destroy(box);
    // Long enough for each callback to have come due: move and fade end at 1 second and the
    // sequence at 1.25, while 1.5 have been played.
    Play(1);
    EXPECT_EQ(callbacks, 0);
    // The cast gives the list one element type. After Destroy the test touches the handles alone,
    // not the box or label references.
    for (const Tween& t : {move, fade, static_cast<Tween>(sequence)}) EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
