#pragma once
// Shakes of the active camera, on top of wherever the camera is placed. Main thread only.
namespace CameraShake {

// One shake: `magnitude` its strength (1 throws the view about a tenth of a unit and under a
// degree), `roughness` in shakes per second, rising over `fadeInTime` and dying out over
// `fadeOutTime` seconds of real time.
void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);

}  // namespace CameraShake
