#pragma once
// Works out, once per frame, which renderers some enabled camera sees, and tells the objects of
// renderers that just left every view. Purely geometric, so headless runs behave as windowed ones.
// Only renderers of objects with an out-of-view listener are judged each frame; the others
// answer isVisible when asked.
#include <cstdint>
#include <vector>

#include "engine/render/Frustum.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

// The engine owns one; renderers and cameras join it while they are active and enabled.
class Visibility {
public:
    Visibility();
    ~Visibility();
    Visibility(const Visibility&) = delete;
    Visibility& operator=(const Visibility&) = delete;

    // The engine's, or nullptr when none runs (a bare scene in a test).
    static Visibility* Current();

    void Update(Scene& scene);
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    // Every renderer active and enabled now, for drawing.
    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    // Whether the renderer's box, as it is now, meets a view of the last check.
    bool SeenByAnyCamera(const MeshRenderer& renderer) const;

private:
    void CollectViews();
    static void SendOutOfView(GameObject& object);
    static bool Quiet(const GameObject& object);
    void SortOutListeners();

    // Kept between frames so a frame allocates nothing once the scene has settled.
    std::vector<Frustum> views_;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<MeshRenderer*> listening_;  // renderers_ less the quiet ones, in the same order
    std::vector<MeshRenderer*> judged_;
    std::uint64_t listenersSortedAt_ = 0;  // ListenersJoinedLive() then
    std::vector<MeshRenderer*> leftView_;
};

}  // namespace engine
