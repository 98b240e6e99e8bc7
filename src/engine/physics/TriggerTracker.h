#pragma once
// Finds the trigger pairs that began to overlap in the last step, from the contacts Bullet
// computed in it. A pair is overlapping while any of its contact points is inside; each
// overlap is reported once, on the first step it is seen.
#include <utility>
#include <vector>

#include "engine/physics/TriggerPair.h"

class btDispatcher;

namespace engine {

class TriggerTracker {
public:
    void Update(btDispatcher& dispatcher);
    // Pairs that began to overlap in the last Update, in Bullet's contact order.
    const std::vector<TriggerPair>& entered() const { return entered_; }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    static Key KeyOf(const TriggerPair& pair);
    bool WasInside(const Key& key) const;

    std::vector<Key> inside_;  // sorted; the pairs overlapping after the last Update
    std::vector<Key> next_;
    std::vector<TriggerPair> entered_;
};

}  // namespace engine
