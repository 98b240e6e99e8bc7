/*
 * Finds a button by name and works out whether a tap at its centre would get to it. The lookup
 * comes first, then the state of the button, its place on the screen and what lies on top, and the
 * first test that fails names the outcome.
 */
#include "app/ControlLookup.h"

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Button.h"

// With "panel/close" the scene is searched for panel and then panel's transform for close. Only
// the first slash splits the name. The result is null if either step finds nothing or the object
// has no Button.
Button* FindControl(const Scene& scene, std::string_view name) {
    auto slash = name.find('/');
    GameObject* object = scene.Find(name.substr(0, slash));
    if (object && slash != std::string_view::npos) {
        Transform* child = object->transform().Find(name.substr(slash + 1));
        object = child ? &child->gameObject() : nullptr;
    }
    return object ? object->GetComponent<Button>() : nullptr;
}

namespace {

// The layout is collected anew on each call, so the answer holds for the scene as it is now.
// Comparing addresses keeps another object of the same name from counting.
bool TapReaches(const Scene& scene, const GameObject& control, Vector2 point) {
    std::vector<engine::CanvasLayout::Element> elements;
    engine::CanvasLayout::Collect(scene, elements);
    return engine::CanvasLayout::TapTargetAt(elements, point) == &control;
}

}  // namespace

ControlReach ReachControl(const Scene& scene, std::string_view name) {
    using Outcome = ControlReach::Outcome;
    ControlReach reach;
    reach.button = FindControl(scene, name);
    if (!reach.button)
        return reach;
    const GameObject& control = reach.button->gameObject();
    reach.rect = engine::CanvasLayout::RectOf(control);
    // Only this one point is tested: a button covered at its edges but free in the middle still
    // counts as reached.
    const Vector2 centre = reach.rect.center();
    const engine::CanvasRect screen{{0, 0}, engine::CanvasLayout::SizeOf(scene)};
    if (!reach.button->IsInteractable())
        reach.outcome = Outcome::Hidden;
    else if (!screen.Contains(centre))
        reach.outcome = Outcome::OffScreen;
    else if (!TapReaches(scene, control, centre))
        reach.outcome = Outcome::Covered;
    else
        reach.outcome = Outcome::Reached;
    return reach;
}

const char* Describe(ControlReach::Outcome outcome) {
    switch (outcome) {
        case ControlReach::Outcome::Reached:
            return "the control is reached";
        case ControlReach::Outcome::Missing:
            return "no such control";
        case ControlReach::Outcome::Hidden:
            return "the control is inactive or hidden";
        case ControlReach::Outcome::Covered:
            return "the control is covered by another screen or control";
        case ControlReach::Outcome::OffScreen:
            return "the control is off the screen";
    }
    // Reached only by a value outside the enumerators.
    return "";
}
