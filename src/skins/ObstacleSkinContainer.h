#pragma once
// A cell of the obstacle skin gallery: a spinning obstacle model, cap on body, and the cell's
// controls.
#include "platform/Object.h"
#include "platform/Transform.h"
#include "skins/SkinCell.h"
#include "skins/SkinLook.h"

class ObstacleSkinContainer : public SkinCell {
public:
    Ref<Transform> skinSample;
    Ref<SkinLook> skinSampleCap;
    Ref<SkinLook> skinSampleBody;

protected:
    void OnStart() override;
};
