#pragma once
// The one control a gallery cell shows for its skin, by the first rule that applies.
enum class SkinControl { Selected, Select, Locked, Buy, Watch };

template <class Skin>
SkinControl ChooseSkinControl(const Skin& skin, bool worn, bool rewardedAdLoaded) {
    if (worn)
        return SkinControl::Selected;
    if (skin.acquired)
        return SkinControl::Select;
    if (skin.locked)
        return SkinControl::Locked;
    if (!skin.canBeGotByRewardedAd)
        return SkinControl::Buy;
    // A skin won by an ad cannot be had while no ad is ready.
    return rewardedAdLoaded ? SkinControl::Watch : SkinControl::Locked;
}
