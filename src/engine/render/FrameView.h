#pragma once
// What one frame shows, gathered from the scene without any drawing: the camera's view with
// its shake and smoothing, every box, the burst particles, the world-space labels, the light
// and the sky. The windowed renderer draws it.
#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "engine/effects/ParticleBursts.h"
#include "platform/Color.h"
#include "platform/Math.h"

class Camera;
class Text;

namespace engine {

class Engine;

struct BoxInstance {
    glm::mat4 model;
    Color color;
};

struct WorldLabel {
    const Text* text;
    Vector3 position;
};

class FrameView {
public:
    void Gather(Engine& engine);

    const Camera* camera = nullptr;  // nullptr: no enabled camera, only the sky shows
    glm::mat4 view{1};
    glm::mat4 projection{1};
    Vector3 eye{0, 0, 0};
    Vector3 cameraRight{1, 0, 0};
    Vector3 cameraUp{0, 1, 0};
    Vector3 lightDirection{0, -1, 0};  // the way the light travels, world space
    std::string sky;
    // The opaque boxes first, then the see-through ones and the burst particles, so these
    // blend over what lies behind them.
    std::vector<BoxInstance> boxes;
    std::vector<WorldLabel> labels;

    // The enabled camera to draw through: the main camera, else the first active and enabled
    // one (the level-complete and gallery cameras take over while the main one is off).
    static const Camera* ViewCamera(const std::vector<const Camera*>& enabled);

private:
    void GatherObjects(Engine& engine);
    void PlaceView(const Engine& engine);
    void GatherBoxes(const Engine& engine);
    void GatherParticles();
    std::vector<const Camera*> cameras_;
    std::vector<ParticleBursts::Particle> particles_;
    std::vector<BoxInstance> seeThrough_;
};

}  // namespace engine
