#pragma once
// Random draws for game code. Every draw comes from one generator; with `--seed N` a run draws the
// same values on every machine. Main thread only.
namespace Random {

// An integer in [minInclusive, maxExclusive). An empty or reversed range returns minInclusive.
int Range(int minInclusive, int maxExclusive);
// A float in [minInclusive, maxInclusive]; both ends can come out. Reversed bounds are allowed
// (the result lies between them).
float Range(float minInclusive, float maxInclusive);

}  // namespace Random
