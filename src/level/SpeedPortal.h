#pragma once
// The portal's own show when the Boy passes: a flash over the screen and a camera shake. The
// speed-up itself is the Boy's, on the portal's tag.
#include "platform/Component.h"
#include "platform/Object.h"

class CanvasGroup;

class SpeedPortal : public Component {
public:
    Ref<CanvasGroup> flashCanvas;

protected:
    void OnTriggerEnter(Collider& other) override;
};
