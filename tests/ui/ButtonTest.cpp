// Buttons click only when they can be tapped.
#include <gtest/gtest.h>

#include <string>

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace {

// Checks that a button clicks only if nothing on it or its parent forbids it. A Tappable row
// describes the state of both objects and the expected result; the test builds them, sets the
// flags and calls Click, which reports whether the click went through. A separate test covers
// listeners that change the listener list while it runs.
struct Tappable {
    std::string name;
    bool parentActive = true;
    bool objectActive = true;
    bool enabled = true;
    bool interactable = true;
    bool groupInteractable = true;  // a CanvasGroup on the parent
    bool clicks = true;
};

class UiButtonTest : public ::testing::TestWithParam<Tappable> {
protected:
    Scene scene;
};

TEST_P(UiButtonTest, ClicksOnlyWhenActiveEnabledAndInteractable) {
    const Tappable& p = GetParam();
    GameObject& screen = scene.CreateObject("screen");
    // The group sits on the parent, so the button has to look up the hierarchy to find it.
    screen.AddComponent<CanvasGroup>().interactable = p.groupInteractable;
    GameObject& object = scene.CreateObject("play", &screen.transform());
    Button& button = object.AddComponent<Button>();
    int clicks = 0;
    button.onClick.push_back([&] { ++clicks; });
    // Two listeners, so an accepted click must count 2 and a refused one 0.
    button.onClick.push_back([&] { ++clicks; });
    button.interactable = p.interactable;
    button.SetEnabled(p.enabled);
    object.SetActive(p.objectActive);
    screen.SetActive(p.parentActive);

    EXPECT_EQ(button.Click(), p.clicks);
    EXPECT_EQ(clicks, p.clicks ? 2 : 0);
}

// Every refusing row turns off one flag and leaves the rest true, so a failure points to one
// condition. Designated initializers must follow the order of the fields.
INSTANTIATE_TEST_SUITE_P(
    Ui, UiButtonTest,
    ::testing::Values(Tappable{.name = "Tappable"},
                      Tappable{.name = "InactiveObject", .objectActive = false, .clicks = false},
                      Tappable{.name = "InactiveParent", .parentActive = false, .clicks = false},
                      Tappable{.name = "Disabled", .enabled = false, .clicks = false},
                      Tappable{.name = "NotInteractable", .interactable = false, .clicks = false},
                      Tappable{.name = "GroupBlocks", .groupInteractable = false, .clicks = false}),
    [](const auto& info) { return info.param.name; });

TEST(UiButton, ListenersAddedDuringAClickRunFromTheNextOne) {
    Scene scene;
    Button& button = scene.CreateObject("retry").AddComponent<Button>();
    int late = 0;
    // Growing the vector inside Click may move its elements, so Click must not depend on its
    // iterators staying valid.
    button.onClick.push_back([&] { button.onClick.push_back([&] { ++late; }); });
    button.Click();
    EXPECT_EQ(late, 0);
    button.Click();
    // The second click adds another listener too, but runs just the one from the first click: 1,
    // not 2.
    EXPECT_EQ(late, 1);
}

}  // namespace
