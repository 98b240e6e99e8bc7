#pragma once
// Lays out the "Canvas" object's tree on the 1080×1920 reference canvas, in draw order, for the
// renderer and for pointer hit-testing. Canvas units, origin at the bottom left.
#include <vector>

#include "platform/Math.h"

class Button;
class GameObject;
class RectTransform;
class Scene;

namespace engine {

struct CanvasRect {
    Vector2 min{0, 0};
    Vector2 max{0, 0};

    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class CanvasLayout {
public:
    static constexpr Vector2 referenceSize{1080, 1920};

    struct Element {
        GameObject* object;
        CanvasRect rect;
        float alpha;  // the product of the CanvasGroup alphas on it and above it
    };

    // Where the canvas shows in a window of `windowSize` (any unit, origin bottom left): as
    // large as fits with its shape kept, centred.
    static CanvasRect Fit(Vector2 windowSize);
    // A point of that window in canvas units.
    static Vector2 ToCanvas(const CanvasRect& fitted, Vector2 windowPoint);
    // The rectangle `rt` places inside `parent`: the anchors pick points of the parent, the
    // pivot sits at anchoredPosition from them, and sizeDelta adds to the span between them.
    static CanvasRect Place(const RectTransform& rt, const CanvasRect& parent);
    // Where an element under the canvas lies, active or not.
    static CanvasRect RectOf(const GameObject& object);
    // The root object named "Canvas", or nullptr.
    static GameObject* FindCanvas(const Scene& scene);
    static bool IsUnderCanvas(const GameObject& object);
    // Every active element under the canvas, parents before children and earlier siblings
    // before later ones (so later ones draw on top). Elements without a RectTransform fill
    // their parent.
    static void Collect(const Scene& scene, std::vector<Element>& out);
    // What a tap at `point` reaches: the topmost element there that takes taps, an interactable
    // button or a group that blocks taps; nullptr when the tap reaches the game.
    static GameObject* TapTargetAt(const std::vector<Element>& elements, Vector2 point);
    // The button a tap at `point` reaches, or nullptr (the game, or a screen that blocks taps).
    static Button* ButtonAt(const std::vector<Element>& elements, Vector2 point);
};

}  // namespace engine
