#pragma once
// Works out, once per frame, which renderers some enabled camera sees, and tells the objects of
// renderers that just left every view. Purely geometric, so headless runs behave as windowed ones.
#include <vector>

#include "engine/render/Frustum.h"
#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

class Visibility {
public:
    void Update(Scene& scene);

private:
    void CollectFrom(Scene& scene);
    bool SeenByAnyCamera(const MeshRenderer& renderer) const;
    static void SendOutOfView(GameObject& object);

    // Kept between frames so a frame allocates nothing once the scene has settled.
    std::vector<Frustum> views_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<MeshRenderer*> leftView_;
};

}  // namespace engine
