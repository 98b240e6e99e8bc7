#pragma once
// How a looping tween starts each new loop.
enum class LoopType {
    Restart,     // from the start value again
    Incremental  // from where the last loop ended, adding the same change again
};
