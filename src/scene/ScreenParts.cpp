/*
 * Builds the screens' elements in layers: Element makes a child with a RectTransform, SetPlace
 * positions it, and labels, pictures and controls add their component on top. Control supplies the
 * Image and Button that CaptionedButton later restyles, and AddShine reads the size set there, so
 * the three run in that order. Nothing is kept between calls; the scene holds the objects and
 * callers get references to them.
 */
#include "scene/ScreenParts.h"

#include "flow/GameManager.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/ShineAnim.h"

namespace ScreenParts {
namespace {
// A glint is a slanted strip a fraction of its button's height wide.
constexpr float shineWidthOfHeight = 0.6f;
}  // namespace

GameObject& Element(GameObject& parent, std::string name, Vector2 position) {
    GameObject& element = parent.scene().CreateObject(std::move(name), &parent.transform());
    element.AddComponent<RectTransform>().anchoredPosition = position;
    return element;
}

GameObject& Element(GameObject& parent, std::string name, const Place& place) {
    GameObject& element = Element(parent, std::move(name));
    SetPlace(element, place);
    return element;
}

GameObject& Cover(GameObject& parent, std::string name) {
    GameObject& element = Element(parent, std::move(name));
    RectTransform& rect = Rect(element);
    // The anchors span the whole parent, so a zero sizeDelta means exactly the parent's size.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return element;
}

GameObject& Panel(GameObject& canvas, std::string name) {
    GameObject& panel = Cover(canvas, std::move(name));
    // Hidden before it has any content, so builders fill an inactive panel.
    panel.SetActive(false);
    panel.AddComponent<CanvasGroup>();
    return panel;
}

void BlockTaps(GameObject& screen) {
    // Panel has already added a group, which is reused; a screen made another way gets one here.
    auto* group = screen.GetComponent<CanvasGroup>();
    (group ? *group : screen.AddComponent<CanvasGroup>()).blocksTaps = true;
}

void SetPlace(GameObject& element, const Place& place) {
    RectTransform& rect = Rect(element);
    // With both anchors on one point, sizeDelta is the element's actual size, which AddShine
    // relies on.
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
}

// The element must already have a RectTransform, as everything made by Element does; there is no
// null check.
RectTransform& Rect(GameObject& element) {
    return *element.GetComponent<RectTransform>();
}

Text& Label(GameObject& parent, std::string name, std::string text, Vector2 position) {
    Text& label = Element(parent, std::move(name), position).AddComponent<Text>();
    label.text = std::move(text);
    return label;
}

Text& Label(GameObject& parent, std::string name, std::string text, const Place& place,
            float fontSize, Color color) {
    Text& label = Element(parent, std::move(name), place).AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Image& Picture(GameObject& parent, std::string name, Vector2 position, bool active) {
    GameObject& element = Element(parent, std::move(name), position);
    element.SetActive(active);
    return element.AddComponent<Image>();
}

Image& Picture(GameObject& parent, std::string name, const Place& place, std::string sprite,
               Color color) {
    Image& image = Element(parent, std::move(name), place).AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Image& Backdrop(GameObject& panel, Color color) {
    // Call this before adding the content it should lie behind. The name derives from the panel:
    // rateUsCanvas gives rateUsCanvasBackdrop.
    Image& image = Cover(panel, panel.name + "Backdrop").AddComponent<Image>();
    image.color = color;
    return image;
}

GameObject& Control(GameObject& parent, std::string name, Vector2 position,
                    std::function<void()> onClick) {
    GameObject& control = Element(parent, std::move(name), position);
    control.AddComponent<Image>();
    // A null onClick still adds an entry, an empty function, so callers that pass null assign a
    // new list afterwards.
    control.AddComponent<Button>().onClick.push_back(std::move(onClick));
    return control;
}

std::function<void()> On(GameManager& hub, Action action) {
    return [hub = Ref<GameManager>(hub), action] {
        if (hub)
            (hub.Get()->*action)();
    };
}

GameObject& HubControl(GameObject& parent, std::string name, Vector2 position, GameManager& hub,
                       Action action) {
    return Control(parent, std::move(name), position, On(hub, action));
}

Text& CaptionedButton(GameObject& control, const Place& place, Color color, std::string captionName,
                      std::string caption, float fontSize) {
    SetPlace(control, place);
    // Needs a control that already has an Image, such as one made by Control.
    Image& face = *control.GetComponent<Image>();
    face.sprite = "button";
    face.color = color;
    return Label(control, std::move(captionName), std::move(caption),
                 Place{{0.5f, 0.5f}, {0, 4}, place.size}, fontSize);
}

// For a 640 by 170 button the strip is 170 * 0.6 = 102 wide and the offset (640 - 102) / 2 = 269.
// Starting at -269, its left edge sits at -320, flush with the button's, and the same offset to
// the right is flush with the other side.
void AddShine(GameObject& button) {
    Vector2 size = Rect(button).sizeDelta;
    Vector2 stripSize{size.y * shineWidthOfHeight, size.y};
    float offset = (size.x - stripSize.x) / 2;
    Place strip{{0.5f, 0.5f}, {-offset, 0}, stripSize};
    Image& glint = Picture(button, button.name + "Shine", strip, "shine", {1, 1, 1, 0.55f});
    ShineAnim& shine = glint.gameObject().AddComponent<ShineAnim>();
    shine.offset = offset;
    shine.speed = 0.5f;
    shine.minDelay = 1.5f;
    shine.maxDelay = 3.5f;
}

}  // namespace ScreenParts
