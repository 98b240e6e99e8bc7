#include "engine/render/CanvasLayout.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

constexpr const char* canvasName = "Canvas";

void CollectFrom(GameObject& object, const CanvasRect& rect, float parentAlpha,
                 std::vector<CanvasLayout::Element>& out);

void CollectUnder(GameObject& object, const CanvasRect& parentRect, float parentAlpha,
                  std::vector<CanvasLayout::Element>& out) {
    const auto* rt = object.GetComponent<RectTransform>();
    CollectFrom(object, rt ? CanvasLayout::Place(*rt, parentRect) : parentRect, parentAlpha, out);
}

void CollectFrom(GameObject& object, const CanvasRect& rect, float parentAlpha,
                 std::vector<CanvasLayout::Element>& out) {
    if (!object.activeSelf())
        return;
    float alpha = parentAlpha;
    if (const auto* group = object.GetComponent<CanvasGroup>())
        alpha *= group->alpha;
    out.push_back({&object, rect, alpha});
    for (Transform* child : object.transform().children())
        CollectUnder(child->gameObject(), rect, alpha, out);
}

}  // namespace

CanvasRect CanvasLayout::Fit(Vector2 windowSize) {
    float scale = std::min(windowSize.x / referenceSize.x, windowSize.y / referenceSize.y);
    Vector2 size = referenceSize * scale;
    Vector2 min = (windowSize - size) * 0.5f;
    return {min, min + size};
}

Vector2 CanvasLayout::ToCanvas(const CanvasRect& fitted, Vector2 windowPoint) {
    return (windowPoint - fitted.min) * (referenceSize.x / fitted.size().x);
}

CanvasRect CanvasLayout::Place(const RectTransform& rt, const CanvasRect& parent) {
    Vector2 parentSize = parent.size();
    Vector2 anchorLow = parent.min + parentSize * rt.anchorMin;
    Vector2 anchorHigh = parent.min + parentSize * rt.anchorMax;
    Vector2 size = anchorHigh - anchorLow + rt.sizeDelta;
    Vector2 pivotAt = anchorLow + (anchorHigh - anchorLow) * rt.pivot + rt.anchoredPosition;
    Vector2 min = pivotAt - size * rt.pivot;
    return {min, min + size};
}

CanvasRect CanvasLayout::RectOf(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    if (!parent)
        return {{0, 0}, referenceSize};
    CanvasRect parentRect = RectOf(parent->gameObject());
    const auto* rt = object.GetComponent<RectTransform>();
    return rt ? Place(*rt, parentRect) : parentRect;
}

GameObject* CanvasLayout::FindCanvas(const Scene& scene) {
    GameObject* canvas = scene.Find(canvasName);
    return canvas && !canvas->transform().parent() ? canvas : nullptr;
}

bool CanvasLayout::IsUnderCanvas(const GameObject& object) {
    const Transform* t = &object.transform();
    while (t->parent()) t = t->parent();
    return t->gameObject().name == canvasName;
}

void CanvasLayout::Collect(const Scene& scene, std::vector<Element>& out) {
    out.clear();
    GameObject* canvas = FindCanvas(scene);
    // The canvas itself always covers the whole reference canvas.
    if (canvas)
        CollectFrom(*canvas, {{0, 0}, referenceSize}, 1, out);
}

GameObject* CanvasLayout::TapTargetAt(const std::vector<Element>& elements, Vector2 point) {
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
    return button && button->IsInteractable() ? button : nullptr;
}

}  // namespace engine
