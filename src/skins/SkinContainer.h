#pragma once
// A cell of the Boy skin gallery: a dancing Boy model wearing the skin, and the cell's controls.
#include "platform/Object.h"
#include "skins/SkinCell.h"
#include "skins/SkinLook.h"

class SkinContainer : public SkinCell {
public:
    // Carries a SkinAnimator.
    Ref<SkinLook> skinSample;
};
