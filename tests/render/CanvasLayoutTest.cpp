// Placing screen elements on the reference canvas, the window's fit, and which button a point
// lands on.
#include "engine/render/CanvasLayout.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using engine::CanvasLayout;
using engine::CanvasRect;

// Compares the two corners in turn. Y grows upwards in these rectangles, so `min` is the bottom
// left.
void ExpectRect(const CanvasRect& r, Vector2 min, Vector2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

// The first five vectors are the element's inputs, and the last two are the corners expected for
// it within the parent.
struct PlaceCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 min, max;
};

// The size is the span between the anchors plus `sizeDelta`. The pivot point sits at the anchors,
// or between them in the pivot's proportion, moved by `anchoredPosition`. For the bottom bar, the
// width is 400 + 0 and the height 0 + 60. Its pivot is at x = 300, y = 200 + 30, so it spans 100
// to 500 and 230 to 290.
TEST(CanvasLayoutTest, PlacesByAnchorsPivotPositionAndSize) {
    const CanvasRect parent{{100, 200}, {500, 1000}};  // 400 × 800
    const PlaceCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {250, 575},
         {350, 625}},
        {"moved from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {20, -40},
         {100, 50},
         {270, 535},
         {370, 585}},
        {"top left corner, pivot at its own top left",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -10},
         {100, 50},
         {110, 940},
         {210, 990}},
        {"stretched over the parent",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 200},
         {500, 1000}},
        {"stretched with a margin taken off",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -80},
         {120, 240},
         {480, 960}},
        {"a bar along the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 30},
         {0, 60},
         {100, 230},
         {500, 290}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform rt;
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        ExpectRect(CanvasLayout::Place(rt, parent), c.min, c.max);
    }
}

TEST(CanvasLayoutTest, FitsTheCanvasCentredInAnyWindow) {
    // Portrait at the canvas's own shape, a wide window with bars at the sides, a tall one.
    ExpectRect(CanvasLayout::Fit({540, 960}), {0, 0}, {540, 960});
    // The canvas is 1080 by 1920, and the tighter side sets the scale: 960 / 1920 = 0.5, where the
    // width alone would allow 0.93. The canvas is then 540 wide, which leaves (1000 - 540) / 2 =
    // 230 at each side.
    ExpectRect(CanvasLayout::Fit({1000, 960}), {230, 0}, {770, 960});
    ExpectRect(CanvasLayout::Fit({540, 1200}), {0, 120}, {540, 1080});
    CanvasRect fit = CanvasLayout::Fit({1000, 960});
    // The way back takes off the bar before dividing by the scale: (500 - 230) / 0.5 = 540 and 480
    // / 0.5 = 960, the middle of the canvas.
    Vector2 p = CanvasLayout::ToCanvas(fit, {500, 480});
    EXPECT_NEAR(p.x, 540, 1e-3f);
    EXPECT_NEAR(p.y, 960, 1e-3f);
}

class CanvasTreeTest : public EngineFixture {
protected:
    // Anchors and pivot keep their defaults, which centre the element: `position` is the offset
    // from the middle of the parent, not from a corner.
    GameObject& Element(std::string name, GameObject& parent, Vector2 position, Vector2 size) {
        GameObject& e = scene().CreateObject(std::move(name), &parent.transform());
        auto& rt = e.AddComponent<RectTransform>();
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return e;
    }
    // The fixture's base is constructed before this member, so the scene is there to create the
    // canvas in.
    GameObject& canvas = scene().CreateObject("Canvas");
};

TEST_F(CanvasTreeTest, CollectsActiveElementsInDrawOrderWithAlphaMultiplied) {
    canvas.AddComponent<RectTransform>();  // the canvas's own placement is ignored
    GameObject& panel = Element("panel", canvas, {0, 0}, {400, 400});
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = Element("inner", panel, {0, 0}, {100, 100});
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    // An inactive element is left out of the collected list, so "last" follows "inner" directly.
    Element("hidden", canvas, {0, 0}, {10, 10}).SetActive(false);
    Element("last", canvas, {0, 0}, {10, 10});

    std::vector<CanvasLayout::Element> elements;
    CanvasLayout::Collect(scene(), elements);
    std::vector<std::string> names;
    for (const auto& e : elements) names.push_back(e.object->name);
    EXPECT_THAT(names, ::testing::ElementsAre("Canvas", "panel", "inner", "last"));
    ExpectRect(elements[0].rect, {0, 0}, {1080, 1920});
    ExpectRect(elements[2].rect, {490, 910}, {590, 1010});
    // The groups multiply down the tree, 0.5 * 0.5. "last" stays at 1 because it is a sibling of
    // the panel, not a child.
    EXPECT_FLOAT_EQ(elements[2].alpha, 0.25f);
    EXPECT_FLOAT_EQ(elements[3].alpha, 1);

    panel.SetActive(false);
    // Asking for one element's rectangle works even under an inactive parent, where collecting
    // would leave the element out.
    ExpectRect(CanvasLayout::RectOf(inner), {490, 910}, {590, 1010});
}

TEST_F(CanvasTreeTest, APointLandsOnTheTopmostInteractableButton) {
    GameObject& below = Element("below", canvas, {0, 0}, {400, 400});
    below.AddComponent<Button>();
    // Created later under the same parent, so it is drawn over "below" and is the first to be hit
    // where they overlap.
    GameObject& above = Element("above", canvas, {0, 0}, {100, 100});
    Button& aboveButton = above.AddComponent<Button>();
    std::vector<CanvasLayout::Element> elements;
    CanvasLayout::Collect(scene(), elements);
    Vector2 centre{540, 960};

    EXPECT_EQ(CanvasLayout::ButtonAt(elements, centre), &aboveButton);
    // 150 to the right is outside the upper button, which reaches 50 from the centre, but within
    // the lower one, which reaches 200.
    EXPECT_EQ(CanvasLayout::ButtonAt(elements, centre + Vector2{150, 0}),
              below.GetComponent<Button>());
    EXPECT_EQ(CanvasLayout::ButtonAt(elements, {10, 10}), nullptr);
    // The elements aren't collected again: whether a button is interactable is looked up at the
    // time of the query, and a disabled one lets the point through to the button below.
    aboveButton.interactable = false;
    EXPECT_EQ(CanvasLayout::ButtonAt(elements, centre), below.GetComponent<Button>());
}

TEST_F(CanvasTreeTest, AScreenThatBlocksTapsTakesThemFromEverythingBeneathButItsOwnControls) {
    GameObject& control = Element("control", canvas, {0, 0}, {400, 400});
    control.AddComponent<Button>();
    GameObject& screen = Element("screen", canvas, {0, 0}, {1080, 1920});
    screen.AddComponent<CanvasGroup>().blocksTaps = true;
    // Its centre is at (540, 460), clear of the control beneath, which ends at y = 760. As a child
    // of the screen it is drawn above it and still gets its taps.
    GameObject& own = Element("own", screen, {0, -500}, {200, 100});
    Button& ownButton = own.AddComponent<Button>();
    std::vector<CanvasLayout::Element> elements;
    CanvasLayout::Collect(scene(), elements);
    const Vector2 centre{540, 960};

    EXPECT_EQ(CanvasLayout::TapTargetAt(elements, centre), &screen) << "the control beneath";
    // A blocked tap finds no button at all, so a caller that asks only for buttons can't tell it
    // from a tap on empty space. `TapTargetAt` gives the blocking screen instead.
    EXPECT_EQ(CanvasLayout::ButtonAt(elements, centre), nullptr);
    EXPECT_EQ(CanvasLayout::TapTargetAt(elements, {10, 10}), &screen) << "the game beneath";
    EXPECT_EQ(CanvasLayout::ButtonAt(elements, centre + Vector2{0, -500}), &ownButton);
    screen.SetActive(false);
    // Hiding the screen changes which elements are active, so the list is collected afresh. The
    // same vector is passed in again, and the test relies on the old entries being replaced: a
    // leftover screen could still take the tap.
    CanvasLayout::Collect(scene(), elements);
    EXPECT_EQ(CanvasLayout::TapTargetAt(elements, {10, 10}), nullptr) << "gone, the game's again";
}

}  // namespace
