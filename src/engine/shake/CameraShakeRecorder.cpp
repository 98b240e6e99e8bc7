#include "engine/shake/CameraShakeRecorder.h"

#include "platform/CameraShake.h"

namespace engine {
namespace {
std::vector<CameraShakeRecorder::Shake>& Recorded() {
    static std::vector<CameraShakeRecorder::Shake> recorded;
    return recorded;
}
}  // namespace

void CameraShakeRecorder::Add(const Shake& shake) {
    Recorded().push_back(shake);
}

const std::vector<CameraShakeRecorder::Shake>& CameraShakeRecorder::shakes() {
    return Recorded();
}

void CameraShakeRecorder::Clear() {
    Recorded().clear();
}

}  // namespace engine

namespace CameraShake {
void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
    engine::CameraShakeRecorder::Add({magnitude, roughness, fadeInTime, fadeOutTime});
}
}  // namespace CameraShake
