/*
 * Builds the draw data of one frame from the live scene. Gather's order matters: GatherObjects
 * fills the camera list that ViewCamera picks from, and GatherBoxes clears the see-through list
 * before GatherParticles appends to it. Boxes, particles, labels and the view all read the state
 * of the same moment. The camera and label pointers refer to scene components, so they hold only
 * while those components exist.
 */
#include "engine/render/FrameView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/render/CanvasLayout.h"
#include "engine/shake/CameraShakeRecorder.h"
#include "engine/time/TimeState.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

constexpr const char* lightName = "gameLight";

// Read from the last factor back: the box is scaled to its size, moved to its center, then scaled,
// rotated and moved by the transform. The offset joins the position, so it stays in world axes.
glm::mat4 BoxMatrix(const MeshRenderer& box, Vector3 offset) {
    const Transform& t = box.transform();
    glm::mat4 m = glm::translate(glm::mat4(1), t.position() + offset);
    m *= glm::mat4_cast(t.rotation());
    m = glm::scale(m, t.lossyScale());
    m = glm::translate(m, box.center);
    return glm::scale(m, box.size);
}

Vector3 CameraSmoothing(const Camera& camera, const RenderInterpolation& smoothing) {
    if (const Transform* target = camera.smoothingTarget.Get()) {
        Vector3 offset = smoothing.OffsetOf(*target);
        // The camera shares its target's horizontal smoothing so the two do not jitter against
        // each other; the target's vertical smoothing is left out.
        return {offset.x, 0, offset.z};
    }
    return smoothing.OffsetOf(camera.transform());
}

// A world label's rect transform moves it in its own plane, a canvas unit being a hundredth of
// a world unit as its font size is: labels that rise as they fade.
Vector3 LabelShift(const Text& label) {
    const auto* rect = label.GetComponent<RectTransform>();
    if (!rect)
        return Math::Zero;
    const Transform& t = label.transform();
    // An anchoredPosition.y of 50 lifts the label half a world unit along its own up axis.
    return (t.right() * rect->anchoredPosition.x + t.up() * rect->anchoredPosition.y) / 100.0f;
}

}  // namespace

const Camera* FrameView::ViewCamera(const std::vector<const Camera*>& enabled) {
    for (const Camera* c : enabled)
        if (c->gameObject().CompareTag("MainCamera"))
            return c;
    return enabled.empty() ? nullptr : enabled.front();
}

void FrameView::Gather(Engine& engine) {
    sky = RenderSettings::skybox();
    GatherObjects(engine);
    camera = ViewCamera(cameras_);
    // Without a camera, the view, projection and eye keep the values of the last frame that had
    // one.
    if (camera)
        PlaceView(engine);
    GatherBoxes(engine);
    GatherParticles();
    boxes.insert(boxes.end(), seeThrough_.begin(), seeThrough_.end());
}

void FrameView::GatherObjects(Engine& engine) {
    cameras_.clear();
    labels.clear();
    const RenderInterpolation& smoothing = engine.interpolation();
    engine.scene().ForEachComponent([&](Component& c) {
        if (!c.isActiveAndEnabled())
            return;
        if (auto* cam = dynamic_cast<const Camera*>(&c)) {
            cameras_.push_back(cam);
        } else if (auto* text = dynamic_cast<const Text*>(&c)) {
            // Text under the canvas is left out, as it is not placed in the world.
            if (!CanvasLayout::IsUnderCanvas(text->gameObject())) {
                const Transform& t = text->transform();
                labels.push_back({text, t.position() + smoothing.OffsetOf(t) + LabelShift(*text)});
            }
        }
    });
    // If the light is missing, the previous direction stays.
    if (GameObject* light = engine.scene().Find(lightName))
        lightDirection = light->transform().forward();
}

void FrameView::PlaceView(const Engine& engine) {
    const Transform& t = camera->transform();
    auto shake = CameraShakeRecorder::OffsetAt(TimeState::Current().unscaledTime);
    // Multiplied on the right, the shake turns about the camera's own axes; its position is
    // likewise rotated into world space below.
    Quaternion rotation = t.rotation() * Math::Euler(shake.eulerDegrees);
    eye =
        t.position() + CameraSmoothing(*camera, engine.interpolation()) + rotation * shake.position;
    glm::mat4 placement = glm::translate(glm::mat4(1), eye) * glm::mat4_cast(rotation);
    // The placement maps camera space to world space, and the view needs the opposite.
    view = glm::inverse(placement);
    // The world is left-handed (+z into the screen), so the projection is too.
    projection = glm::perspectiveLH_NO(glm::radians(camera->VerticalFieldOfView()), camera->aspect,
                                       camera->nearClipPlane, camera->farClipPlane);
    cameraRight = rotation * Math::Right;
    cameraUp = rotation * Math::Up;
}

void FrameView::GatherBoxes(const Engine& engine) {
    boxes.clear();
    seeThrough_.clear();
    const RenderInterpolation& smoothing = engine.interpolation();
    for (const MeshRenderer* box : engine.visibility().renderers()) {
        // Fully transparent boxes would show nothing, and a destroyed object may still be in the
        // renderer list.
        if (box->color.a <= 0 || box->gameObject().IsDestroyed())
            continue;
        BoxInstance instance{BoxMatrix(*box, smoothing.OffsetOf(box->transform())), box->color};
        (box->color.a < 1 ? seeThrough_ : boxes).push_back(instance);
    }
}

void FrameView::GatherParticles() {
    ParticleBursts::ParticlesAt(TimeState::Current().time, particles_);
    for (const auto& p : particles_) {
        glm::mat4 m = glm::translate(glm::mat4(1), p.position);
        // Particles join the see-through list whatever their alpha, and carry no rotation.
        seeThrough_.push_back({glm::scale(m, Vector3{p.size}), p.color});
    }
}

}  // namespace engine
