/*
 * Dresses an object in a material: the colour goes to its own renderer, and detail i to box i of a
 * pool of child objects that grows on demand. Surplus boxes are hidden, not destroyed, so the
 * active flag tells which details are shown.
 */
#include "skins/SkinLook.h"

#include <cassert>

#include "platform/Scene.h"

void SkinLook::Wear(const SkinMaterial& material) {
    wornName_ = material.name;
    Renderer().color = material.color;
    for (size_t i = 0; i < material.details.size(); ++i) {
        const SkinDetail& detail = material.details[i];
        MeshRenderer& box = DetailBox(i);
        box.size = detail.size;
        box.center = detail.center;
        box.color = detail.color;
        box.gameObject().SetActive(true);
    }
    // After a look with 5 details, one with 2 hides boxes 2 to 4.
    for (size_t i = material.details.size(); i < details_.size(); ++i)
        if (details_[i])
            details_[i]->gameObject().SetActive(false);
}

std::vector<const MeshRenderer*> SkinLook::shownDetails() const {
    std::vector<const MeshRenderer*> shown;
    for (const Ref<MeshRenderer>& detail : details_)
        if (detail && detail->gameObject().activeSelf())
            shown.push_back(detail.Get());
    return shown;
}

MeshRenderer& SkinLook::Renderer() {
    auto* renderer = GetComponent<MeshRenderer>();
    assert(renderer && "a SkinLook dresses the MeshRenderer of its own object: add one");
    return *renderer;
}

MeshRenderer& SkinLook::DetailBox(size_t index) {
    if (index < details_.size() && details_[index])
        return *details_[index];
    GameObject& child = gameObject().scene().CreateObject("skinDetail", &transform());
    MeshRenderer& box = child.AddComponent<MeshRenderer>();
    // An emptied slot is refilled in place; otherwise index equals the pool's size, because Wear
    // asks for boxes in rising order.
    if (index < details_.size())
        details_[index] = &box;
    else
        details_.emplace_back(box);
    return box;
}
