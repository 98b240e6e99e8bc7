/*
 * Runs a rise and a fade of equal length from a reset label; hiding it at the end lets the next
 * showing enable it and start again.
 */
#include "screens/PerfectText.h"

#include <cassert>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float rise = 50;
constexpr float seconds = 1;
}  // namespace

void PerfectText::OnEnable() {
    Animate();
}

void PerfectText::Animate() {
    txt = GetComponent<Text>();
    rt = GetComponent<RectTransform>();
    assert(txt && rt && "a PerfectText needs a Text and a RectTransform on its object");
    // Reset before the tween reads its starting y, so each rise runs from 0 to 50.
    rt->anchoredPosition = {0, 0};
    RectTransform& rect = *rt;
    Tweens::To(
        rect, [&rect] { return rect.anchoredPosition.y; },
        [&rect](float y) { rect.anchoredPosition.y = std::round(y); }, rise, seconds);
    txt->SetAlpha(1);
    GameObject& label = gameObject();
    Tweens::Fade(*txt, 0, seconds).OnComplete([&label] { label.SetActive(false); });
}
