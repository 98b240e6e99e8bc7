// The level ending shows each block's multiplier as a label in the world, outside the screens.
#include "level/LevelEndObstacle.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "scene/templates/Templates.h"
#include "support/MainSceneFixture.h"

namespace {

class LevelEndingLookTest : public MainSceneFixture {};

TEST_F(LevelEndingLookTest, EachMultiplierBlockReadsItsMultiplier) {
    Start();
    GameObject& ender = scene().Instantiate(LevelEnderTemplate(), {0, 0, 100}, Math::Identity);
    std::vector<LevelEndObstacle*> blocks = ender.GetComponentsInChildren<LevelEndObstacle>();
    // With no blocks the loop below would pass without checking anything.
    ASSERT_FALSE(blocks.empty());
    for (const LevelEndObstacle* block : blocks) {
        SCOPED_TRACE(block->pointsMultiplier);
        const Text* label = block->gameObject().GetComponentInChildren<Text>();
        ASSERT_TRUE(label);
        // The text must match exactly: a whole-number multiplier of 3 reads X3.
        EXPECT_EQ(label->text, "X" + std::to_string(block->pointsMultiplier));
        EXPECT_GT(label->transform().position().y, 0) << "above the track";
        // A label under the canvas would belong to the screens, while this one has to stay with
        // its block on the track.
        EXPECT_FALSE(label->transform().IsChildOf(scene().Find("Canvas")->transform()));
    }
}

}  // namespace
