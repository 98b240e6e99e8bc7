#pragma once
// A view into the scene along its transform's forward (+z local). Only the view volume matters
// headless: renderers outside every enabled camera's volume are told they left the view.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

// Extra textures a camera renders besides its picture; flags, combined with |.
namespace DepthTextureMode {
inline constexpr unsigned None = 0;
inline constexpr unsigned Depth = 1;
inline constexpr unsigned DepthNormals = 2;
inline constexpr unsigned MotionVectors = 4;
}  // namespace DepthTextureMode

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float aspect = 9.0f / 16.0f;  // width / height: a portrait phone until a window says otherwise
    unsigned depthTextureMode = DepthTextureMode::None;
    // A camera that follows a moving body is drawn with that body's smoothing between physics
    // steps along the ground (not its height), so the body stays steady on screen.
    Ref<Transform> smoothingTarget;

    // The first active and enabled camera on an object tagged "MainCamera", or nullptr.
    static Camera* main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
