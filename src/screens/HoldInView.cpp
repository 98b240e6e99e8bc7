/*
 * Converts the offset from the camera's space to the world; with no main camera the object stays
 * put.
 */
#include "screens/HoldInView.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"

void HoldInView::OnAfterFrame() {
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    const Transform& view = camera->transform();
    transform().SetPosition(view.TransformPoint(offset));
}
