#pragma once
// One star of the rating row: lit when the chosen rating reaches its value.
#include "platform/Component.h"
#include "platform/GameObject.h"

class RatingButton : public Component {
public:
    int point = 1;
    Ref<GameObject> blackImage;
    Ref<GameObject> yellowImage;

    void OnRateButtonClicked(int pt);
};
