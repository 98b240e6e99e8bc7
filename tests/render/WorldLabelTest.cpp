// A world label drawn where its rect transform moves it: the Boy's points label rises as it
// fades, a canvas unit being a hundredth of a world unit.
#include <algorithm>

#include "character/Boy.h"
#include "engine/render/FrameView.h"
#include "flow/GameManager.h"
#include "platform/ui/RectTransform.h"
#include "support/MainSceneFixture.h"

namespace {

class WorldLabelTest : public MainSceneFixture {};

TEST_F(WorldLabelTest, ThePointsLabelIsDrawnRisingAboveTheBoy) {
    Start();
    boy().gameObject().SetActive(true);
    Text& label = *boy().pointsGotText;
    label.gameObject().SetActive(true);
    RunSeconds(0.5);
    float rise = label.GetComponent<RectTransform>()->anchoredPosition.y;
    ASSERT_GT(rise, 0);

    engine::FrameView view;
    view.Gather(engine);
    auto drawn = std::ranges::find(view.labels, &label, &engine::WorldLabel::text);
    ASSERT_NE(drawn, view.labels.end());
    EXPECT_NEAR(drawn->position.y - label.transform().position().y, rise / 100, 0.02f);
}

}  // namespace
