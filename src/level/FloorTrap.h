#pragma once
// Keeps the floor trap under the Boy however far the track runs: the trap is a row of tiles
// that moves on by whole tiles as the Boy goes, so a fall anywhere along a level lands on it.
#include "platform/Component.h"

class FloorTrap : public Component {
public:
    // The length of one tile and of the row, and how far of it lies behind the Boy.
    static constexpr float tileLength = 40;
    static constexpr int tileCount = 26;
    static constexpr float behind = 400;
    // Past this z positions are coarser than a thousandth of a unit, finer than what the
    // colliders' insets rely on; the trap follows no farther and a track should not reach it.
    static constexpr float reach = 8000;

protected:
    void OnPhysicsStep() override;
};
