/*
 * Keeps a list of bound renderers and pushes each new colour to them.
 */
#include "skins/SharedMaterial.h"

#include <algorithm>

void SharedMaterial::Bind(MeshRenderer& renderer) {
    if (renderers_.size() >= sweepAt_)
        DropFreedRenderers();
    renderer.color = properties_.color;
    renderers_.emplace_back(renderer);
}

void SharedMaterial::CopyPropertiesFromMaterial(const SkinMaterial& material) {
    properties_ = material;
    DropFreedRenderers();
    // The sweep just above left only live references, so none needs a check.
    for (const Ref<MeshRenderer>& renderer : renderers_) renderer->color = properties_.color;
}

void SharedMaterial::DropFreedRenderers() {
    std::erase_if(renderers_, [](const Ref<MeshRenderer>& renderer) { return !renderer; });
    // 100 survivors put the next sweep at 200; 10 keep it at 64.
    sweepAt_ = std::max<size_t>(64, renderers_.size() * 2);
}
