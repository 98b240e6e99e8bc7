// Where the screens put things: no control under the banner at any window shape, no label on
// another label or on the HUD's score pill and countdown bar, the points card hiding the world
// behind it, the Boy's labels outlined, and the intro's models in the worn skins.
#include <algorithm>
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
        for (const char* name : shown) Named(name).SetActive(true);
    }
    // The gallery as its state shows it: each cell with its one control.
    void Gallery(void (GameManager::*go)()) {
        Show({});
        (hub().*go)();
        RunFrames(1);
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
    GameObject& countDown = hub().countDownSlider->gameObject();
    struct Screen {
        const char* name;
        std::function<void()> show;
    };
    auto panel = [this](const char* name) { return [this, name] { Show({name}); }; };
    const Screen screens[] = {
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
         [&] {
             hub().LeaveSkinGallery();
             Show({"frenzyPanel"});
             countDown.SetActive(true);
         }},
    };
    const GameObject& pill = Named("scoreBack");
    for (const Screen& screen : screens) {
        screen.show();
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
                    << name << " on " << labels[j].text->gameObject().name << " with "
                    << screen.name;
            }
            if (name != "scoreText") {
                EXPECT_FALSE(Overlap(labels[i].ink, CanvasLayout::RectOf(pill)))
                    << name << " on the score pill with " << screen.name;
            }
            if (countDown.activeInHierarchy()) {
                EXPECT_FALSE(Overlap(labels[i].ink, CanvasLayout::RectOf(countDown)))
                    << name << " on the countdown bar with " << screen.name;
            }
        }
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

}  // namespace
