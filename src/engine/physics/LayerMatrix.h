/*
 * Keeps a 32-bit mask per layer, where bit b of row a tells whether layers a and b collide, and
 * writes each pair into both rows so that a query gives the same answer in either order.
 */
#pragma once
// Which of the 32 layers touch each other. Every pair touches until told otherwise.
#include <array>
#include <cassert>
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    static constexpr int count = 32;

    static void AssertLayer(int layer) {
        assert(layer >= 0 && layer < count && "physics layers are 0-31: fix the object's layer");
        (void)layer;
    }
    static std::uint32_t Bit(int layer) {
        AssertLayer(layer);
        return 1u << layer;
    }

    // From the filled state, Set(1, 3, false) clears bit 3 (0x8) in row 1 and bit 1 (0x2) in row
    // 3.
    void Set(int a, int b, bool collide) {
        Write(a, b, collide);
        Write(b, a, collide);
    }
    bool Collide(int a, int b) const { return (Mask(a) & Bit(b)) != 0; }
    // The layers that `layer` touches.
    std::uint32_t Mask(int layer) const {
        AssertLayer(layer);
        return rows_[layer];
    }

private:
    void Write(int row, int column, bool on) {
        if (on)
            rows_[row] |= Bit(column);
        else
            rows_[row] &= ~Bit(column);
    }

    std::array<std::uint32_t, count> rows_ = Filled();
    static constexpr std::array<std::uint32_t, count> Filled() {
        std::array<std::uint32_t, count> rows{};
        rows.fill(~0u);
        return rows;
    }
};

}  // namespace engine
