/*
 * Switches a gallery cell between its five controls by hiding them all and then activating one, so
 * nothing shown earlier lingers. The shown control is read back from the objects' active flags,
 * not from a stored value. All five references must be set.
 */
#include "skins/SkinCell.h"

#include <string>

void SkinCell::ShowOnly(SkinControl control, int priceTag) {
    for (const Ref<GameObject>& each :
         {buyButton, selectButton, watchButton, selectedImage, lockedImage})
        each->SetActive(false);
    switch (control) {
        case SkinControl::Selected:
            selectedImage->SetActive(true);
            break;
        case SkinControl::Select:
            selectButton->SetActive(true);
            break;
        case SkinControl::Locked:
            lockedImage->SetActive(true);
            break;
        case SkinControl::Buy:
            // The price is written only here, so the text keeps its last value under the other
            // controls.
            priceText->text = std::to_string(priceTag);
            buyButton->SetActive(true);
            break;
        case SkinControl::Watch:
            watchButton->SetActive(true);
            break;
    }
}

const GameObject* SkinCell::shownControl() const {
    for (const Ref<GameObject>& each :
         {buyButton, selectButton, watchButton, selectedImage, lockedImage})
        if (each->activeSelf())
            return each.Get();
    return nullptr;
}
