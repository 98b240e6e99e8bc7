/*
 * With point 3, a rating of 2 leaves the star black and 3 or more lights it.
 */
#include "screens/RatingButton.h"

void RatingButton::OnRateButtonClicked(int pt) {
    bool lit = pt >= point;
    blackImage->SetActive(!lit);
    yellowImage->SetActive(lit);
}
