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
    float fieldOfView = 60;  // vertical, degrees, over the reference canvas's height
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float aspect = 9.0f / 16.0f;  // width / height: a portrait phone until a window says otherwise
    unsigned depthTextureMode = DepthTextureMode::None;
    // A camera that follows a moving body is drawn with that body's smoothing between physics
    // steps along the ground (not its height), so the body stays steady on screen.
    Ref<Transform> smoothingTarget;

    // The picture's height in heights of the 1080×1920 reference canvas: more than one where the
    // canvas grows to fill a taller window.
    float heightScale = 1;

    // The vertical angle the view opens: fieldOfView on the reference's height, more on a taller
    // canvas, so that the world keeps its size on the canvas and a tall phone sees the track as
    // wide as the reference shape does.
    float VerticalFieldOfView() const;

    // The first active and enabled camera on an object tagged "MainCamera", or nullptr.
    static Camera* main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
