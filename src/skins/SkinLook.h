#pragma once
// Wears a skin material on the box of its object: the object's renderer takes the colour, and
// each detail becomes a child box. Details are kept and reused, so changing skins makes nothing
// new once the most detailed look has been worn.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "skins/SkinMaterial.h"

class SkinLook : public Component {
public:
    void Wear(const SkinMaterial& material);
    // The name of the material worn last; empty before any.
    const std::string& wornName() const { return wornName_; }
    // The detail boxes shown now.
    std::vector<const MeshRenderer*> shownDetails() const;

private:
    MeshRenderer& Renderer();
    MeshRenderer& DetailBox(size_t index);

    std::string wornName_;
    std::vector<Ref<MeshRenderer>> details_;
};
