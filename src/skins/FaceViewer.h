#pragma once
// Turns its object, each frame, to look back at the main camera about the vertical: a model on a
// screen's stand shows the player its front wherever the run left the camera.
#include "platform/Component.h"

class FaceViewer : public Component {
protected:
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    void Face();
};
