#pragma once
// What every gallery cell has: the skin it shows, its five controls (one shown at a time), the
// price inside the buy button, and the three events its buttons raise with the skin id.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "skins/BuyButtonClickedEvent.h"
#include "skins/SelectButtonClickedEvent.h"
#include "skins/SkinControl.h"
#include "skins/WatchButtonClickedEvent.h"

class SkinCell : public Component {
public:
    int skinId = 0;
    Ref<GameObject> buyButton;
    Ref<GameObject> selectButton;
    Ref<GameObject> watchButton;
    Ref<GameObject> selectedImage;
    Ref<GameObject> lockedImage;
    Ref<Text> priceText;
    // The skin's name under its sample; optional.
    Ref<Text> nameText;
    BuyButtonClickedEvent buyButtonClicked;
    SelectButtonClickedEvent selectButtonClicked;
    WatchButtonClickedEvent watchButtonClicked;

    void BuyButtonClicked() { buyButtonClicked.Invoke(skinId); }
    void SelectButtonClicked() { selectButtonClicked.Invoke(skinId); }
    void WatchButtonClicked() { watchButtonClicked.Invoke(skinId); }

    // Hides the five controls, then shows `control`; the buy button shows `priceTag`.
    void ShowOnly(SkinControl control, int priceTag);
    // The control shown now, or nullptr.
    const GameObject* shownControl() const;
};
