// Where the screens put things: no control under the banner at any window shape, no label on
// another label or on the HUD's score pill and countdown bar, the points card hiding the world
// behind it, the Boy's labels outlined, and the intro's models in the worn skins. With the
// canvas filling a phone's or a tablet's window: every control on it, clear of the notch and the
// home indicator, tappable where it shows, and the world as wide as on the reference shape.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "character/Boy.h"
#include "engine/render/CanvasLayout.h"
#include "flow/GameManager.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/IntroHandler.h"
#include "skins/SkinLook.h"
#include "skins/SkinManager.h"
#include "support/MainSceneFixture.h"

namespace {

using engine::CanvasLayout;
using engine::CanvasRect;

struct WindowShape {
    int width, height;
};
const WindowShape windowShapes[] = {{540, 960}, {390, 844}, {768, 1024}};

// Windows the canvas fills, in pixels, with the bands a notch and a home indicator cover.
struct FilledWindow {
    Vector2 size;
    engine::CanvasInsets covered;
};
const FilledWindow filledWindows[] = {
    {{1080, 1920}, {0, 0}},      // 9:16
    {{1080, 2340}, {130, 95}},   // 9:19.5
    {{1080, 2520}, {140, 100}},  // 9:21
    {{1536, 2048}, {48, 40}},    // 3:4, a tablet
    {{1536, 2048}, {94, 68}},    // with a phone's bands
};

std::string ShapeOf(const FilledWindow& window) {
    return std::to_string(int(window.size.x)) + "x" + std::to_string(int(window.size.y));
}

bool Inside(const CanvasRect& inner, const CanvasRect& outer) {
    constexpr float slack = 0.01f;
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

// The horizontal angle a camera sees, degrees.
float HorizontalFieldOfView(const Camera& camera) {
    float halfTan = std::tan(glm::radians(camera.VerticalFieldOfView()) / 2) * camera.aspect;
    return glm::degrees(2 * std::atan(halfTan));
}

// Where a point of the world shows on a canvas of `canvasSize` through `camera`, from the
// canvas's centre, in canvas units.
Vector2 SeenAt(const Camera& camera, Vector3 world, Vector2 canvasSize) {
    Vector3 seen = camera.transform().InverseTransformPoint(world);
    float halfTan = std::tan(glm::radians(camera.VerticalFieldOfView()) / 2);
    return {seen.x / seen.z / (halfTan * camera.aspect) * canvasSize.x / 2,
            seen.y / seen.z / halfTan * canvasSize.y / 2};
}

bool Overlap(const CanvasRect& a, const CanvasRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A canvas rectangle in window pixels: the canvas is fitted into the window with its shape kept.
CanvasRect InWindow(const CanvasRect& r, WindowShape shape) {
    CanvasRect fit = CanvasLayout::Fit({float(shape.width), float(shape.height)});
    float scale = fit.size().x / CanvasLayout::referenceSize.x;
    return {fit.min + r.min * scale, fit.min + r.max * scale};
}

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (t == &ancestor.transform())
            return true;
    return false;
}

// Where a label's letters are: DejaVu Sans Bold's capitals stand on the baseline, 0.797 of a line
// below its top, and rise 0.626 of a line; a letter is some 0.62 of a line wide.
CanvasRect Ink(const Text& text, const CanvasRect& box) {
    const float h = text.fontSize;
    int lines = 1;
    std::size_t longest = 0, length = 0;
    for (char c : text.text) {
        if (c == '\n') {
            ++lines;
            length = 0;
        } else if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) {
            longest = std::max(longest, ++length);
        }
    }
    const float top = box.center().y + lines * h / 2;
    const float width = std::min(box.size().x, float(longest) * 0.62f * h);
    const float left = text.alignment == TextAlignment::Left    ? box.min.x
                       : text.alignment == TextAlignment::Right ? box.max.x - width
                                                                : box.center().x - width / 2;
    return {{left, top - (lines - 1) * h - 0.797f * h}, {left + width, top - 0.171f * h}};
}

class ScreenLayoutTest : public MainSceneFixture {
protected:
    GameObject& Named(const char* name) {
        GameObject* object = scene().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // Only `panel` of the full-screen panels up, the HUD under it.
    void Show(const std::vector<const char*>& shown) {
        for (const char* panel :
             {"introCanvas", "gameOverCanvas", "levelCompleteCanvas", "skinCanvas", "rateUsCanvas",
              "boardingCanvas", "skinUnlockCanvas", "splashCanvas", "frenzyPanel"})
            Named(panel).SetActive(false);
        hub().countDownSlider->gameObject().SetActive(false);
        for (const char* name : shown) Named(name).SetActive(true);
    }
    // The gallery as its state shows it: each cell with its one control.
    void Gallery(void (GameManager::*go)()) {
        Show({});
        (hub().*go)();
        RunFrames(1);
    }

    struct Screen {
        const char* name;
        std::function<void()> show;
    };
    // Every screen, each as its game state shows it, the HUD under the ones a run shows.
    std::vector<Screen> Screens() {
        auto panel = [this](const char* name) { return [this, name] { Show({name}); }; };
        return {
            {"introCanvas", panel("introCanvas")},
            {"gameOverCanvas", panel("gameOverCanvas")},
            {"levelCompleteCanvas", panel("levelCompleteCanvas")},
            {"skinUnlockCanvas", panel("skinUnlockCanvas")},
            {"rateUsCanvas", panel("rateUsCanvas")},
            {"boardingCanvas", panel("boardingCanvas")},
            {"the Boy skins", [this] { Gallery(&GameManager::GoToSkinGallery); }},
            {"the obstacle skins", [this] { Gallery(&GameManager::GoToObstacleSkinGallery); }},
            // A frenzy in a run: the countdown bar runs under the stars.
            {"a frenzy",
             [this] {
                 hub().LeaveSkinGallery();
                 Show({"frenzyPanel"});
                 hub().countDownSlider->gameObject().SetActive(true);
             }},
        };
    }

    // The canvas filling `window`, as the window does before each frame it draws.
    Vector2 Fill(const FilledWindow& window) {
        Vector2 size =
            CanvasLayout::SizeFor(CanvasLayout::Fitting::Fill, window.size, window.covered);
        CanvasLayout::Apply(scene(), size, window.size, window.covered);
        return size;
    }

    // No label of what shows now on another, nor on the score pill or the countdown bar.
    void ExpectLabelsApart(const std::string& where) {
        const GameObject& countDown = hub().countDownSlider->gameObject();
        const GameObject& pill = Named("scoreBack");
        std::vector<CanvasLayout::Element> elements;
        CanvasLayout::Collect(scene(), elements);
        struct Label {
            const Text* text;
            CanvasRect ink;
        };
        std::vector<Label> labels;
        for (const auto& e : elements)
            if (const Text* text = e.object->GetComponent<Text>();
                text && !text->text.empty() && text->color.a > 0 && e.alpha > 0)
                labels.push_back({text, Ink(*text, e.rect)});
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Text& text = *labels[i].text;
            const std::string& name = text.gameObject().name;
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                // A shadow repeats its label's words.
                if (labels[j].text->text == text.text)
                    continue;
                EXPECT_FALSE(Overlap(labels[i].ink, labels[j].ink))
                    << name << " on " << labels[j].text->gameObject().name << " with " << where;
            }
            if (name != "scoreText") {
                EXPECT_FALSE(Overlap(labels[i].ink, CanvasLayout::RectOf(pill)))
                    << name << " on the score pill with " << where;
            }
            if (countDown.activeInHierarchy()) {
                EXPECT_FALSE(Overlap(labels[i].ink, CanvasLayout::RectOf(countDown)))
                    << name << " on the countdown bar with " << where;
            }
        }
    }
};

TEST_F(ScreenLayoutTest, NoControlSitsUnderTheBannerAtAnyWindowShape) {
    Start();
    GameObject& banner = Named("adBanner");
    const CanvasRect bannerRect = CanvasLayout::RectOf(banner);
    // The ad's own close control lies on the ad.
    const GameObject& adLayer = banner.transform().parent()->gameObject();
    std::vector<const GameObject*> controls;
    scene().ForEachComponent([&](Component& c) {
        const GameObject& object = c.gameObject();
        if (dynamic_cast<Button*>(&c) && CanvasLayout::IsUnderCanvas(object) &&
            !IsUnder(object, adLayer))
            controls.push_back(&object);
    });
    ASSERT_GT(controls.size(), 20u);
    for (const GameObject* control : controls) {
        const CanvasRect rect = CanvasLayout::RectOf(*control);
        // A screen's catcher of every tap is no control.
        if (rect.size().x >= CanvasLayout::referenceSize.x &&
            rect.size().y >= CanvasLayout::referenceSize.y)
            continue;
        for (WindowShape shape : windowShapes)
            EXPECT_FALSE(Overlap(InWindow(rect, shape), InWindow(bannerRect, shape)))
                << control->name << " under the banner at " << shape.width << "x" << shape.height;
    }
}

TEST_F(ScreenLayoutTest, NoLabelSitsOnAnotherNorOnTheScorePillOrTheCountdownBar) {
    Start();
    for (const Screen& screen : Screens()) {
        screen.show();
        ExpectLabelsApart(screen.name);
    }
}

TEST_F(ScreenLayoutTest, ThePointsCardHidesTheWorldBehindIt) {
    Start();
    EXPECT_FLOAT_EQ(Named("levelScoreBack").GetComponent<Image>()->color.a, 1)
        << "a block's multiplier label shows through a see-through card";
}

TEST_F(ScreenLayoutTest, TheBoysLabelsHaveAnOutlineThatReadsOnAnySky) {
    Start();
    for (const Text* label : {boy().pointsGotText.Get(), boy().perfectText.Get()}) {
        EXPECT_GE(label->outline.a, 0.8f) << label->gameObject().name;
        const Color& c = label->outline;
        EXPECT_LT(std::max({c.r, c.g, c.b}), 0.3f) << "a dark rim: " << label->gameObject().name;
    }
}

TEST_F(ScreenLayoutTest, TheIntroShowsTheWornBoySkinAndObstacleSkin) {
    Start();
    const IntroHandler& intro = *hub().introCanvas->GetComponent<IntroHandler>();
    ASSERT_TRUE(intro.introBoyContainer && intro.introObstacleContainer);
    const GameObject& boyStand = intro.introBoyContainer->gameObject();
    const GameObject& obstacleStand = intro.introObstacleContainer->gameObject();
    ASSERT_TRUE(boyStand.activeInHierarchy() && obstacleStand.activeInHierarchy());
    const SkinLook* boyModel = boyStand.GetComponentInChildren<SkinLook>();
    const MeshRenderer* obstacleModel = obstacleStand.GetComponentInChildren<MeshRenderer>();
    ASSERT_TRUE(boyModel && obstacleModel);
    EXPECT_EQ(boyModel->wornName(), "Boy");

    // Both stand before the camera, below the intro's controls.
    RunFrames(1);
    const Transform& view = Camera::main()->transform();
    for (const GameObject* stand : {&boyStand, &obstacleStand}) {
        Vector3 seen = view.InverseTransformPoint(stand->transform().position());
        EXPECT_GT(seen.z, 1) << stand->name;
        EXPECT_LT(seen.y, 0) << stand->name;
    }

    const Color before = obstacleModel->color;
    hub().GoToSkinGallery();
    hub().SelectBoySkin(3);
    hub().SelectObstacleSkin(1);
    hub().LeaveSkinGallery();
    RunFrames(1);
    EXPECT_EQ(boyModel->wornName(), "Frankie");
    EXPECT_NE(obstacleModel->color, before) << "the obstacle follows the worn obstacle skin";
    EXPECT_EQ(obstacleModel->color,
              hub().skinManager->currentObstacleSkin->obstacleBodyMaterial.color)
        << "the body of the worn skin";

    hub().StartGame();
    EXPECT_FALSE(boyStand.activeInHierarchy()) << "only the intro shows them";
}

TEST_F(ScreenLayoutTest, FillingTheWindowTakesItsShapeWithTheReferenceClearOfItsBands) {
    const struct {
        Vector2 window;
        engine::CanvasInsets covered;
        Vector2 canvas;
    } cases[] = {
        {{1080, 1920}, {}, {1080, 1920}},
        {{1080, 2340}, {}, {1080, 2340}},
        {{390, 844}, {}, {1080, 2337.23f}},
        {{1080, 2520}, {140, 100}, {1080, 2520}},
        {{1536, 2048}, {}, {1440, 1920}},
        // The bands take height a 3:4 tablet has none to spare of: the canvas grows both ways.
        {{1536, 2048}, {64, 64}, {1536, 2048}},
        {{1080, 1920}, {60, 60}, {1152, 2048}},
        {{0, 0}, {}, {1080, 1920}},
        {{1080, 100}, {60, 60}, {1080, 1920}},
    };
    for (const auto& c : cases) {
        Vector2 size = CanvasLayout::SizeFor(CanvasLayout::Fitting::Fill, c.window, c.covered);
        EXPECT_NEAR(size.x, c.canvas.x, 0.01f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(size.y, c.canvas.y, 0.01f) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(CanvasLayout::SizeFor(CanvasLayout::Fitting::Letterbox, c.window, c.covered),
                  CanvasLayout::referenceSize);
    }
}

TEST_F(ScreenLayoutTest, FillingAnyPhoneOrTabletEveryControlIsOnScreenClearAndTappable) {
    Start();
    const GameObject& banner = Named("adBanner");
    const GameObject& adLayer = banner.transform().parent()->gameObject();
    for (const FilledWindow& window : filledWindows) {
        const Vector2 size = Fill(window);
        const CanvasRect fit = CanvasLayout::Fit(window.size, size);
        ASSERT_TRUE(Inside(fit, {{0, 0}, window.size}) && Inside({{0, 0}, window.size}, fit))
            << "the canvas fills " << ShapeOf(window);
        const float perPixel = size.x / window.size.x;
        const CanvasRect clear{{0, window.covered.bottom * perPixel},
                               {size.x, size.y - window.covered.top * perPixel}};
        const CanvasRect bannerRect = CanvasLayout::RectOf(banner);
        EXPECT_NEAR(bannerRect.min.y, clear.min.y, 0.01f) << "the banner on the home indicator";
        EXPECT_NEAR(bannerRect.size().x, size.x, 0.01f) << "the banner across " << ShapeOf(window);
        int controls = 0;
        for (const Screen& screen : Screens()) {
            screen.show();
            const std::string where = std::string(screen.name) + " at " + ShapeOf(window);
            std::vector<CanvasLayout::Element> elements;
            CanvasLayout::Collect(scene(), elements);
            for (const auto& e : elements) {
                const auto* button = e.object->GetComponent<Button>();
                // A screen's catcher of every tap is no control, and one parked beyond the
                // edge (sliding in later) is not on screen yet.
                if (!button || !button->IsInteractable() || IsUnder(*e.object, adLayer) ||
                    Inside(clear, e.rect) || !Overlap(e.rect, {{0, 0}, size}))
                    continue;
                ++controls;
                const std::string& name = e.object->name;
                EXPECT_TRUE(Inside(e.rect, clear))
                    << name << " off the clear screen with " << where;
                EXPECT_FALSE(Overlap(e.rect, bannerRect))
                    << name << " under the banner with " << where;
                // A tap at the control's centre, in window pixels, comes back to it.
                const Vector2 tap = fit.min + e.rect.center() / perPixel;
                EXPECT_EQ(CanvasLayout::ButtonAt(elements, CanvasLayout::ToCanvas(fit, tap, size)),
                          button)
                    << name << " not hit by a tap on it with " << where;
            }
            ExpectLabelsApart(where);
        }
        EXPECT_GE(controls, 15) << "the screens' controls walked at " << ShapeOf(window);
    }
}

TEST_F(ScreenLayoutTest, FillingATallPhoneTheWorldIsAsWideAndTheModelsStayAtTheirCanvasPoints) {
    Start();
    const Camera& game = *hub().gameCamera;
    const Camera& gallery = *hub().skinCamera;
    IntroHandler& intro = *hub().introCanvas->GetComponent<IntroHandler>();
    const Transform& boyStand = *intro.introBoyContainer;
    hub().GoToSkinGallery();
    RunFrames(1);
    const GameObject& card = Named("card");
    const MeshRenderer& backdrop = *Named("galleryBackdrop").GetComponent<MeshRenderer>();
    hub().LeaveSkinGallery();
    RunFrames(1);
    const Vector2 reference = CanvasLayout::referenceSize;
    const Vector2 boyAt = SeenAt(game, boyStand.position(), reference);
    const Vector2 cardAt = SeenAt(gallery, card.transform().position(), reference);
    const float width = HorizontalFieldOfView(game);
    for (const FilledWindow& window : filledWindows) {
        const Vector2 size = Fill(window);
        RunFrames(1);
        EXPECT_NEAR(game.aspect, window.size.x / window.size.y, 1e-4f) << ShapeOf(window);
        EXPECT_GE(HorizontalFieldOfView(game), width - 1e-3f)
            << "the track narrower at " << ShapeOf(window);
        EXPECT_GE(game.VerticalFieldOfView(), game.fieldOfView - 1e-3f) << ShapeOf(window);
        const Vector2 boyNow = SeenAt(game, boyStand.position(), size);
        const Vector2 cardNow = SeenAt(gallery, card.transform().position(), size);
        EXPECT_NEAR(boyNow.x, boyAt.x, 0.5f) << ShapeOf(window);
        EXPECT_NEAR(boyNow.y, boyAt.y, 0.5f) << ShapeOf(window);
        EXPECT_NEAR(cardNow.x, cardAt.x, 0.5f) << ShapeOf(window);
        EXPECT_NEAR(cardNow.y, cardAt.y, 0.5f) << ShapeOf(window);
        // The gallery's backdrop still fills its view.
        const Vector3 back =
            gallery.transform().InverseTransformPoint(backdrop.transform().position());
        const float halfTan = std::tan(glm::radians(gallery.VerticalFieldOfView()) / 2);
        EXPECT_GE(backdrop.size.y / 2, back.z * halfTan) << ShapeOf(window);
        EXPECT_GE(backdrop.size.x / 2, back.z * halfTan * gallery.aspect) << ShapeOf(window);
    }
}

}  // namespace
