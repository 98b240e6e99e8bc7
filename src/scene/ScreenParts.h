#pragma once
// What the screens are made of: elements placed on the 1080×1920 canvas, labels, pictures and
// controls, the controls' bindings to the hub, and the palette they share.
#include <functional>
#include <string>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class GameManager;

namespace ScreenParts {

using Action = void (GameManager::*)();

namespace Palette {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color ink{0.16f, 0.18f, 0.30f, 1};
inline constexpr Color dim{0.05f, 0.06f, 0.14f, 0.55f};
inline constexpr Color go{0.28f, 0.80f, 0.46f, 1};      // start, continue: the way on
inline constexpr Color reward{1.00f, 0.72f, 0.18f, 1};  // an ad for something
inline constexpr Color quiet{1, 1, 1, 0.22f};           // the way out
inline constexpr Color gold{1.00f, 0.84f, 0.25f, 1};
inline constexpr Color danger{1.00f, 0.36f, 0.32f, 1};
inline constexpr Color sky{0.30f, 0.72f, 0.96f, 1};
inline constexpr Color chip{0.08f, 0.10f, 0.22f, 0.35f};  // round backs of small buttons
inline constexpr Color card{0.13f, 0.15f, 0.32f, 1};      // opaque: the world stays behind it
}  // namespace Palette

// An element centred on the parent's point `anchor` (0..1 each way), offset by `position`.
struct Place {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{0, 0};
    Vector2 size{100, 100};
};

// A child element at the centre of its parent.
GameObject& Element(GameObject& parent, std::string name, Vector2 position = {0, 0});
GameObject& Element(GameObject& parent, std::string name, const Place& place);
// A child element covering its parent.
GameObject& Cover(GameObject& parent, std::string name);
// A full-screen panel, hidden until a game state shows it.
GameObject& Panel(GameObject& canvas, std::string name);
// Makes `screen` take every tap on it that its own controls do not: a screen that covers the
// game, so that nothing beneath it (controls, the finger) is touched through it.
void BlockTaps(GameObject& screen);
void SetPlace(GameObject& element, const Place& place);
RectTransform& Rect(GameObject& element);

Text& Label(GameObject& parent, std::string name, std::string text, Vector2 position);
Text& Label(GameObject& parent, std::string name, std::string text, const Place& place,
            float fontSize, Color color = Palette::white);
Image& Picture(GameObject& parent, std::string name, Vector2 position, bool active = true);
Image& Picture(GameObject& parent, std::string name, const Place& place, std::string sprite,
               Color color = Palette::white);
// A full-screen darkening behind a screen's content.
Image& Backdrop(GameObject& panel, Color color = Palette::dim);

GameObject& Control(GameObject& parent, std::string name, Vector2 position,
                    std::function<void()> onClick);
// The click runs `action` on the hub while the hub lives.
std::function<void()> On(GameManager& hub, Action action);
GameObject& HubControl(GameObject& parent, std::string name, Vector2 position, GameManager& hub,
                       Action action);
// Makes `control` a rounded button of `color` with a caption `captionName` on it; returns the
// caption.
Text& CaptionedButton(GameObject& control, const Place& place, Color color, std::string captionName,
                      std::string caption, float fontSize);
// A glint that sweeps across the button now and then.
void AddShine(GameObject& button);

}  // namespace ScreenParts
