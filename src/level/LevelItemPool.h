#pragma once
// Copies of the item templates built ahead, a few a frame while a level plays, so that starting
// the next level, or the same one again, mostly places copies instead of building them. A copy
// waits built but never enabled: it runs OnCreate and OnEnable when it is placed, exactly as a
// copy made then would, so nothing of an earlier run is carried into a level.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Template.h"

struct LevelData;
class Scene;

class LevelItemPool {
public:
    using Templates = std::map<std::string, const Template*>;

    // The item-type names and their templates; copies are made of these types only.
    void SetTemplates(const Templates& templates);
    // From now on copies are kept for this level's items: the ones it has, no more.
    void ExpectOnly(const LevelData& level);
    // Copies are also kept for this level's items.
    void AlsoExpect(const LevelData& level);
    // Builds up to `copies` of the copies expected and not yet made.
    void Fill(Scene& scene, int copies);
    // A copy of the item type's template at `position`, enabled: one made ahead if there is one.
    GameObject& Copy(Scene& scene, const Template& itemTemplate, std::string_view itemType,
                     Vector3 position);
    // Whether `object` is a copy waiting in the pool.
    bool Holds(const GameObject& object) const;
    int waiting() const;

private:
    struct Waiting {
        Ref<GameObject> copy;
        bool activeAfterBuild = true;
    };
    struct Kind {
        const Template* itemTemplate = nullptr;
        int expected = 0;
        std::vector<Waiting> ready;
    };

    void Expect(const LevelData& level, bool alsoKeepOthers);
    Waiting Build(Scene& scene, const Template& itemTemplate) const;
    // The last copy made of `kind` that is still there: a scene reload frees them all.
    static std::optional<Waiting> TakeReady(Kind& kind);
    static bool Usable(const Waiting& waiting);

    std::map<std::string, Kind, std::less<>> kinds_;
};
