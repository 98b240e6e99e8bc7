/*
 * Computes where the elements of the canvas tree lie and which of them a tap reaches. Apply stores
 * the canvas size and covered bands on the canvas object and reshapes the cameras; placement reads
 * them back through BoundsOf, which falls back to the reference size. Collect walks down the tree,
 * handing each element its parent's rectangle and alpha, and the hit tests read its list from the
 * back. RectOf reaches the same rectangle for a single element by climbing to the root.
 */
#include "engine/render/CanvasLayout.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasArea.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

constexpr const char* canvasName = "Canvas";

// The whole canvas, and the part of it nothing covers.
struct CanvasBounds {
    CanvasRect whole;
    CanvasRect safe;
};

CanvasBounds BoundsOf(const GameObject& canvas) {
    const auto* area = canvas.GetComponent<CanvasArea>();
    if (!area)
        return {{{0, 0}, CanvasLayout::referenceSize}, {{0, 0}, CanvasLayout::referenceSize}};
    // A 1080 by 2340 canvas with safeTop 120 and safeBottom 60 has a safe part from y 60 to 2220.
    return {{{0, 0}, area->size},
            {{0, area->safeBottom}, {area->size.x, area->size.y - area->safeTop}}};
}

void CollectFrom(GameObject& object, const CanvasRect& rect, float parentAlpha,
                 const CanvasRect& safe, std::vector<CanvasLayout::Element>& out);

void CollectUnder(GameObject& object, const CanvasRect& parentRect, float parentAlpha,
                  const CanvasRect& safe, std::vector<CanvasLayout::Element>& out) {
    const auto* rt = object.GetComponent<RectTransform>();
    CollectFrom(object, rt ? CanvasLayout::Place(*rt, parentRect, safe) : parentRect, parentAlpha,
                safe, out);
}

void CollectFrom(GameObject& object, const CanvasRect& rect, float parentAlpha,
                 const CanvasRect& safe, std::vector<CanvasLayout::Element>& out) {
    // Returning here drops the whole subtree, so a child that is itself active stays hidden under
    // an inactive parent.
    if (!object.activeSelf())
        return;
    float alpha = parentAlpha;
    if (const auto* group = object.GetComponent<CanvasGroup>())
        alpha *= group->alpha;
    // Added before its children, which gives the back-to-front order that TapTargetAt relies on.
    out.push_back({&object, rect, alpha});
    for (Transform* child : object.transform().children())
        CollectUnder(child->gameObject(), rect, alpha, safe, out);
}

// Recurses to the root, which takes the whole canvas, then places each level inside its parent on
// the way back. The root's own RectTransform is ignored, as it is in Collect.
CanvasRect RectUnder(const GameObject& object, const CanvasRect& safe) {
    const Transform* parent = object.transform().parent();
    if (!parent)
        return BoundsOf(object).whole;
    CanvasRect parentRect = RectUnder(parent->gameObject(), safe);
    const auto* rt = object.GetComponent<RectTransform>();
    return rt ? CanvasLayout::Place(*rt, parentRect, safe) : parentRect;
}

// An element placed at a point of the parent's height (not stretched over it, as a backdrop is)
// is placed on the part of the parent nothing covers: kept off the notch and the home indicator,
// and spread over the uncovered height as it is over the reference's.
float AnchorPoint(float low, float high, float anchor, bool pinned, float safeLow, float safeHigh) {
    // When the parent and the safe part do not overlap, the parent's own span is kept. For a
    // parent from 0 to 2340 and a safe part from 60 to 2220, anchor 1 gives 2220 and anchor 0.5
    // gives 1140 instead of 1170.
    if (pinned && std::max(low, safeLow) < std::min(high, safeHigh)) {
        low = std::max(low, safeLow);
        high = std::min(high, safeHigh);
    }
    return low + (high - low) * anchor;
}

}  // namespace

Vector2 CanvasLayout::SizeFor(Fitting fitting, Vector2 windowSize, CanvasInsets covered) {
    const float clearHeight = windowSize.y - covered.top - covered.bottom;
    // The size checks also keep the divisions below away from zero.
    if (fitting == Fitting::Letterbox || windowSize.x <= 0 || clearHeight <= 0)
        return referenceSize;
    // The larger ratio satisfies both minimums. A 540 by 1200 window with 40 covered on top and 20
    // below has 1140 clear: the ratios are 2 and about 1.68, so the canvas is 1080 by 2400 with
    // 2280 of it clear.
    return windowSize * std::max(referenceSize.x / windowSize.x, referenceSize.y / clearHeight);
}

void CanvasLayout::Apply(Scene& scene, Vector2 canvasSize, Vector2 windowSize,
                         CanvasInsets covered) {
    GameObject* canvas = FindCanvas(scene);
    if (canvas) {
        auto* area = canvas->GetComponent<CanvasArea>();
        if (!area)
            area = &canvas->AddComponent<CanvasArea>();
        // With a 1080 canvas in a 540 window this is 2, so a band of 40 becomes 80 canvas units.
        const float unitsPerWindowUnit = windowSize.x > 0 ? canvasSize.x / windowSize.x : 0;
        area->size = canvasSize;
        area->safeTop = covered.top * unitsPerWindowUnit;
        area->safeBottom = covered.bottom * unitsPerWindowUnit;
    }
    // Cameras are updated even when the scene has no canvas. canvasSize.y must not be zero.
    const float aspect = canvasSize.x / canvasSize.y;
    const float heightScale = canvasSize.y / referenceSize.y;
    scene.ForEachComponent([aspect, heightScale](Component& c) {
        if (auto* camera = dynamic_cast<Camera*>(&c)) {
            camera->aspect = aspect;
            camera->heightScale = heightScale;
        }
    });
}

Vector2 CanvasLayout::SizeOf(const Scene& scene) {
    GameObject* canvas = FindCanvas(scene);
    return canvas ? BoundsOf(*canvas).whole.size() : referenceSize;
}

CanvasRect CanvasLayout::Fit(Vector2 windowSize, Vector2 canvasSize) {
    // The smaller ratio keeps both sides inside. The reference in a 1920 by 1080 window scales by
    // 0.5625 to 607.5 by 1080, leaving bars of 656.25 on the left and right.
    float scale = std::min(windowSize.x / canvasSize.x, windowSize.y / canvasSize.y);
    Vector2 size = canvasSize * scale;
    Vector2 min = (windowSize - size) * 0.5f;
    return {min, min + size};
}

Vector2 CanvasLayout::ToCanvas(const CanvasRect& fitted, Vector2 windowPoint, Vector2 canvasSize) {
    // The horizontal scale serves both axes because Fit keeps the shape. A point on a bar lands
    // outside the canvas rather than being clamped.
    return (windowPoint - fitted.min) * (canvasSize.x / fitted.size().x);
}

CanvasRect CanvasLayout::Place(const RectTransform& rt, const CanvasRect& parent) {
    // Using the parent as its own safe part leaves the anchors unrestricted.
    return Place(rt, parent, parent);
}

CanvasRect CanvasLayout::Place(const RectTransform& rt, const CanvasRect& parent,
                               const CanvasRect& safe) {
    Vector2 parentSize = parent.size();
    const bool pinned = rt.anchorMin.y == rt.anchorMax.y;
    Vector2 anchorLow{
        parent.min.x + parentSize.x * rt.anchorMin.x,
        AnchorPoint(parent.min.y, parent.max.y, rt.anchorMin.y, pinned, safe.min.y, safe.max.y)};
    Vector2 anchorHigh{
        parent.min.x + parentSize.x * rt.anchorMax.x,
        AnchorPoint(parent.min.y, parent.max.y, rt.anchorMax.y, pinned, safe.min.y, safe.max.y)};
    // With coinciding anchors the size is just sizeDelta; anchors stretched across 1080 with a
    // sizeDelta of -40 give 1040.
    Vector2 size = anchorHigh - anchorLow + rt.sizeDelta;
    Vector2 pivotAt = anchorLow + (anchorHigh - anchorLow) * rt.pivot + rt.anchoredPosition;
    // A width of 200 with pivot 0.5 at x 540 spans 440 to 640.
    Vector2 min = pivotAt - size * rt.pivot;
    return {min, min + size};
}

CanvasRect CanvasLayout::RectOf(const GameObject& object) {
    const Transform* root = &object.transform();
    while (root->parent()) root = root->parent();
    return RectUnder(object, BoundsOf(root->gameObject()).safe);
}

GameObject* CanvasLayout::FindCanvas(const Scene& scene) {
    GameObject* canvas = scene.Find(canvasName);
    // A nested object with the canvas's name does not count as the canvas.
    return canvas && !canvas->transform().parent() ? canvas : nullptr;
}

bool CanvasLayout::IsUnderCanvas(const GameObject& object) {
    const Transform* t = &object.transform();
    while (t->parent()) t = t->parent();
    // Judged by the root's name alone, so the canvas object itself counts as under the canvas.
    return t->gameObject().name == canvasName;
}

void CanvasLayout::Collect(const Scene& scene, std::vector<Element>& out) {
    out.clear();
    GameObject* canvas = FindCanvas(scene);
    // The canvas itself always covers the whole canvas.
    if (canvas) {
        CanvasBounds bounds = BoundsOf(*canvas);
        CollectFrom(*canvas, bounds.whole, 1, bounds.safe, out);
    }
}

GameObject* CanvasLayout::TapTargetAt(const std::vector<Element>& elements, Vector2 point) {
    // Back to front in draw order, so the topmost element is tried first. Elements that take no
    // taps are passed over, and a button that is not interactable lets the tap through unless its
    // own group blocks it.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->rect.Contains(point))
            continue;
        const auto* button = it->object->GetComponent<Button>();
        const auto* group = it->object->GetComponent<CanvasGroup>();
        if ((button && button->IsInteractable()) || (group && group->blocksTaps))
            return it->object;
    }
    return nullptr;
}

Button* CanvasLayout::ButtonAt(const std::vector<Element>& elements, Vector2 point) {
    GameObject* target = TapTargetAt(elements, point);
    auto* button = target ? target->GetComponent<Button>() : nullptr;
    // The target may have been chosen for its blocking group while its button is not interactable,
    // so that is checked again.
    return button && button->IsInteractable() ? button : nullptr;
}

}  // namespace engine
