#pragma once
// A material many renderers show at once: taking the properties of another material restyles
// every renderer bound to it, so selecting an obstacle skin changes every obstacle together.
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

private:
    void DropFreedRenderers();

    SkinMaterial properties_;
    std::vector<Ref<MeshRenderer>> renderers_;
};
