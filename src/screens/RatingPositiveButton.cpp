#include "screens/RatingPositiveButton.h"

#include "flow/GameManager.h"

namespace {
// A rating above this many stars is a good one.
constexpr int goodRatingAbove = 3;
}  // namespace

void RatingPositiveButton::OnRateButtonClicked(int pt) {
    point = pt;
}

void RatingPositiveButton::OnSelfClicked() {
    GameManager::Current().RateGame(point > goodRatingAbove);
}
