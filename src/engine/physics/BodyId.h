#pragma once
// Names a body of a PhysicsWorld. A removed body's id never names another body: the slot's
// generation grows each time it is reused.
#include <cstdint>

namespace engine {

struct BodyId {
    std::uint32_t index = ~0u;
    std::uint32_t generation = 0;

    bool valid() const { return index != ~0u; }
    std::uint64_t key() const { return (std::uint64_t{generation} << 32) | index; }
    bool operator==(const BodyId&) const = default;
};

}  // namespace engine
