/*
 * Keeps a wanted count and a stack of switched-off copies for each item type. SetTemplates has to
 * come first, since levels are counted only for the types it has entered. Fill then tops the
 * stacks up toward those counts, and Copy pops from them or instantiates on the spot when no copy
 * fits. The copies live in the scene, which may destroy them, so each is checked before it is
 * handed out.
 */
#include "level/LevelItemPool.h"

#include <algorithm>
#include <optional>

#include "level/LevelData.h"
#include "platform/Scene.h"

// Templates are held by pointer and must outlive their use here; setting a type again keeps its
// count and its waiting copies.
void LevelItemPool::SetTemplates(const Templates& templates) {
    for (const auto& [itemType, itemTemplate] : templates)
        kinds_[itemType].itemTemplate = itemTemplate;
}

void LevelItemPool::ExpectOnly(const LevelData& level) {
    Expect(level, false);
}

void LevelItemPool::AlsoExpect(const LevelData& level) {
    Expect(level, true);
}

void LevelItemPool::Expect(const LevelData& level, bool alsoKeepOthers) {
    std::map<std::string_view, int> counts;
    for (const SerializableLevelItem& item : level.items) ++counts[item.itemType];
    for (auto& [itemType, kind] : kinds_) {
        auto found = counts.find(itemType);
        int wanted = found == counts.end() ? 0 : found->second;
        // The larger count, not the sum: levels wanting 4 and 6 of a type share 6 copies. A type
        // the level lacks drops to 0 under ExpectOnly, but copies already built stay.
        kind.expected = alsoKeepOthers ? std::max(kind.expected, wanted) : wanted;
    }
}

void LevelItemPool::Fill(Scene& scene, int copies) {
    for (auto& [itemType, kind] : kinds_) {
        while (copies > 0 && kind.itemTemplate &&
               static_cast<int>(kind.ready.size()) < kind.expected) {
            kind.ready.push_back(Build(scene, *kind.itemTemplate));
            --copies;
        }
    }
}

GameObject& LevelItemPool::Copy(Scene& scene, const Template& itemTemplate,
                                std::string_view itemType, Vector3 position) {
    // Templates are compared by address: copies built from another template under the same name
    // are left waiting.
    auto found = kinds_.find(itemType);
    if (found != kinds_.end() && found->second.itemTemplate == &itemTemplate)
        if (std::optional<Waiting> waiting = TakeReady(found->second)) {
            GameObject& copy = *waiting->copy;
            // Placed before it is enabled, so that its first callbacks already see this position.
            copy.transform().SetPositionAndRotation(position, Math::Identity);
            copy.SetActive(waiting->activeAfterBuild);
            return copy;
        }
    return scene.Instantiate(itemTemplate, position, Math::Identity);
}

std::optional<LevelItemPool::Waiting> LevelItemPool::TakeReady(Kind& kind) {
    while (!kind.ready.empty()) {
        Waiting waiting = std::move(kind.ready.back());
        kind.ready.pop_back();
        if (Usable(waiting))
            return waiting;
    }
    return std::nullopt;
}

// Built at the origin and disabled before it is first enabled: Copy places it and enables it.
LevelItemPool::Waiting LevelItemPool::Build(Scene& scene, const Template& itemTemplate) const {
    Waiting waiting;
    Template disabled{itemTemplate.name, [&](GameObject& root) {
                          itemTemplate.build(root);
                          // Read after the template's own build and before the switch-off, so a
                          // root the template left inactive stays inactive when placed.
                          waiting.activeAfterBuild = root.activeSelf();
                          root.SetActive(false);
                      }};
    waiting.copy = &scene.Instantiate(disabled, Math::Zero, Math::Identity);
    return waiting;
}

bool LevelItemPool::Usable(const Waiting& waiting) {
    return waiting.copy && !waiting.copy->IsDestroyed();
}

bool LevelItemPool::Holds(const GameObject& object) const {
    for (const auto& [itemType, kind] : kinds_)
        for (const Waiting& waiting : kind.ready)
            if (waiting.copy == &object)
                return true;
    return false;
}

int LevelItemPool::waiting() const {
    int count = 0;
    for (const auto& [itemType, kind] : kinds_)
        for (const Waiting& waiting : kind.ready) count += Usable(waiting);
    return count;
}
