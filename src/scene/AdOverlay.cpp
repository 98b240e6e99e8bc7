/*
 * Builds a layer holding two hidden elements, the ad panel and the banner, and each frame shows or
 * hides them by the state of the installed ad source. The close button changes nothing here: it
 * asks the source to close, and the panel goes once the source stops reporting an ad.
 */
#include "scene/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/Scene.h"
#include "platform/ads/AdScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr Color shade{0.08f, 0.08f, 0.12f, 0.96f};
constexpr Color bannerColor{0, 0, 0, 1};
constexpr float bannerHeight = 150;

RectTransform& Stretched(GameObject& element) {
    RectTransform& rect = element.AddComponent<RectTransform>();
    // With the anchors on opposite corners the parent sets the size, so sizeDelta has to drop its
    // default of 100 by 100.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return rect;
}

GameObject& Child(GameObject& parent, std::string name) {
    return parent.scene().CreateObject(std::move(name), &parent.transform());
}

Text& Label(GameObject& parent, std::string name, std::string text, Vector2 position) {
    GameObject& element = Child(parent, std::move(name));
    RectTransform& rect = element.AddComponent<RectTransform>();
    // Anchor and pivot keep their centred defaults, so the position counts from the middle of the
    // parent.
    rect.anchoredPosition = position;
    rect.sizeDelta = {800, 200};
    Text& label = element.AddComponent<Text>();
    label.text = std::move(text);
    return label;
}

GameObject& AdPanel(GameObject& layer, AdOverlay& overlay) {
    GameObject& panel = Child(layer, "adOverlay");
    Stretched(panel);
    panel.AddComponent<Image>().color = shade;
    // A full-screen ad takes every tap: none reaches the controls or the game beneath it.
    panel.AddComponent<CanvasGroup>().blocksTaps = true;
    Label(panel, "adTitleText", "ADVERTISEMENT", {0, 300}).fontSize = 80;
    Text& countdown = Label(panel, "adCountdownText", "", {0, 0});
    countdown.fontSize = 160;
    overlay.countdownText = &countdown;
    GameObject& close = Child(panel, "adCloseButton");
    RectTransform& rect = close.AddComponent<RectTransform>();
    // The button keeps its default size of 100 by 100, so a centre 90 units in from the corner
    // leaves 40 units clear of both edges.
    rect.anchorMin = rect.anchorMax = {1, 1};
    rect.anchoredPosition = {-90, -90};
    close.AddComponent<Image>();
    // The source is looked up at each tap rather than captured, so the listener holds no pointer
    // to one since replaced, and a tap with none installed does nothing.
    close.AddComponent<Button>().onClick.push_back([] {
        if (AdScreen::Source* source = AdScreen::Source::Installed())
            source->Close();
    });
    Label(close, "adCloseText", "X", {0, 0}).color = Color{0, 0, 0, 1};
    panel.SetActive(false);
    return panel;
}

GameObject& Banner(GameObject& layer) {
    GameObject& banner = Child(layer, "adBanner");
    RectTransform& rect = banner.AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {0, bannerHeight};
    banner.AddComponent<Image>().color = bannerColor;
    // A tap on the banner is the ad's, never the game's.
    banner.AddComponent<CanvasGroup>().blocksTaps = true;
    Label(banner, "adBannerText", "AD", {0, 0}).fontSize = 50;
    banner.SetActive(false);
    return banner;
}

}  // namespace

void AdOverlay::OnFrame() {
    AdScreen::Source* source = AdScreen::Source::Installed();
    const AdScreen::State state = source ? source->Current() : AdScreen::State{};
    adPanel->SetActive(state.adShowing);
    banner->SetActive(state.bannerShown);
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when no time remains.
    if (state.adShowing)
        countdownText->text = std::to_string(static_cast<int>(std::ceil(state.secondsLeft)));
}

void BuildAdOverlay(GameObject& canvas) {
    GameObject& layer = Child(canvas, "adLayer");
    Stretched(layer);
    // Added before the panel is built, because AdPanel stores the countdown label in it.
    AdOverlay& overlay = layer.AddComponent<AdOverlay>();
    overlay.adPanel = &AdPanel(layer, overlay);
    overlay.banner = &Banner(layer);
}
