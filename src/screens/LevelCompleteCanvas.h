#pragma once
// The level-complete screen: the two halves of its heading slide in from opposite sides, the
// points line fades in, and tripling the points is offered when an ad is ready and there is
// something to triple.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

class LevelCompleteCanvas : public Component {
public:
    Ref<Text> completeText;
    Ref<Text> levelText;
    Ref<GameObject> get3xButton;
    Ref<Text> timesPointsText;

protected:
    void OnEnable() override;
};
