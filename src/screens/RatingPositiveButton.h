#pragma once
// The rating row's submit control: remembers the stars chosen and rates the game with them.
#include "platform/Component.h"

class RatingPositiveButton : public Component {
public:
    int point = 0;

    void OnRateButtonClicked(int pt);
    void OnSelfClicked();
};
