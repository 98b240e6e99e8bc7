#pragma once
// How a rotation tween reads its Euler angles.
enum class RotateMode {
    Fast,           // to that orientation, the shortest way round
    FastBeyond360,  // to those angles, each axis turning by its difference (full turns allowed)
    WorldAxisAdd    // by those angles, added about the world (or parent) axes to the start
};
