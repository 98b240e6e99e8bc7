#pragma once
// A material many renderers show at once: taking the properties of another material restyles
// every renderer bound to it, so selecting an obstacle skin changes every obstacle together.
#include <cstddef>
#include <vector>

#include "platform/Object.h"
#include "platform/render/MeshRenderer.h"
#include "skins/SkinMaterial.h"

class SharedMaterial {
public:
    const SkinMaterial& properties() const { return properties_; }

    // The renderer shows this material from now on, and follows its later changes while it lives.
    void Bind(MeshRenderer& renderer);
    void CopyPropertiesFromMaterial(const SkinMaterial& material);
    // Renderers bound and not yet known to be freed.
    size_t boundCount() const { return renderers_.size(); }

private:
    void DropFreedRenderers();

    SkinMaterial properties_;
    std::vector<Ref<MeshRenderer>> renderers_;
    // Levels are rebuilt again and again: the list is swept of freed obstacles whenever it has
    // doubled since the last sweep, so binding stays cheap and the list stays small.
    size_t sweepAt_ = 64;
};
