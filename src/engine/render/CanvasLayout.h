#pragma once
// Lays out the "Canvas" object's tree, in draw order, for the renderer and for pointer
// hit-testing. Canvas units, origin at the bottom left. The canvas is the 1080×1920 reference,
// letterboxed into the window, or, filling the window, the reference grown to the window's shape.
#include <vector>

#include "platform/Math.h"

class Button;
class CanvasArea;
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

// Bands of the window that something covers (a notch, a home indicator), in window units.
struct CanvasInsets {
    float top = 0;
    float bottom = 0;
};

class CanvasLayout {
public:
    static constexpr Vector2 referenceSize{1080, 1920};

    enum class Fitting {
        Letterbox,  // the reference canvas, as large as fits, centred: bars around it
        Fill,       // the canvas takes the window's shape, its uncovered part never narrower nor
                    // lower than the reference, so every control laid out on that stays on it
    };

    struct Element {
        GameObject* object;
        CanvasRect rect;
        float alpha;  // the product of the CanvasGroup alphas on it and above it
    };

    // The canvas's size in canvas units for a window of `windowSize` with `covered` bands: filling,
    // the part nothing covers is at least the reference's width and height.
    static Vector2 SizeFor(Fitting fitting, Vector2 windowSize, CanvasInsets covered = {});
    // Gives the scene's canvas `canvasSize` and the covered bands (in canvas units, from window
    // units), and the cameras the canvas's shape and height, so that the world fills the same
    // picture at the same size on it.
    static void Apply(Scene& scene, Vector2 canvasSize, Vector2 windowSize,
                      CanvasInsets covered = {});
    // The scene's canvas size: the reference until Apply says otherwise.
    static Vector2 SizeOf(const Scene& scene);
    // Where a canvas of `canvasSize` shows in a window of `windowSize` (any unit, origin bottom
    // left): as large as fits with its shape kept, centred.
    static CanvasRect Fit(Vector2 windowSize, Vector2 canvasSize = referenceSize);
    // A point of that window in canvas units.
    static Vector2 ToCanvas(const CanvasRect& fitted, Vector2 windowPoint,
                            Vector2 canvasSize = referenceSize);
    // The rectangle `rt` places inside `parent`: the anchors pick points of the parent, the
    // pivot sits at anchoredPosition from them, and sizeDelta adds to the span between them.
    // An element placed at a point of the parent's height is placed on the part of the parent
    // inside `safe`.
    static CanvasRect Place(const RectTransform& rt, const CanvasRect& parent);
    static CanvasRect Place(const RectTransform& rt, const CanvasRect& parent,
                            const CanvasRect& safe);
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
