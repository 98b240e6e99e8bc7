#pragma once
// The skin-unlock screen: confirms a gifted skin, or offers a newly unlocked one for a rewarded
// ad with the way out held back for a moment. The obstacle stand spins while the screen lives.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class GameManager;

class SkinUnlockCanvas : public Component {
public:
    Ref<Button> laterButton;
    Ref<Text> laterText;
    Ref<GameObject> getButton;
    Ref<Transform> unlockedObstacleContainer;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void ConfirmGift(GameManager& manager);
    void OfferForAd(bool adReady);
};
