#pragma once
// The game-over screen: its heading fades in word by word, and a revive is offered when an ad
// is ready and a checkpoint was passed, alone for the first seconds.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class GameOverCanvas : public Component {
public:
    Ref<Text> gameText;
    Ref<Text> overText;
    Ref<Button> noThanksButton;
    Ref<Text> noThanksText;
    Ref<GameObject> reviveButton;

protected:
    void OnEnable() override;

private:
    void FadeInHeading();
    static bool ReviveOffered();
};
