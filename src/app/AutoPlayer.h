#pragma once
// The built-in player of `--autoplay`. It plays through the player's own input only: it clicks
// the controls a player would, where a player's tap would reach them (start, leave the
// tutorial, continue, decline the revive, later, submit the rating prompt without a star)
// and holds or releases the pointer to build the tower to the height of the next obstacle,
// reading the level ahead from the scene. Like a person it misjudges now and then (one
// obstacle in ten, drawn from its own seeded generator) and now and then overlooks a gap in the
// floor, so its runs also end in game overs, on obstacles and in the trap.
// A steady player makes neither mistake: level validation uses it to tell whether a level can be
// finished at all. It never changes game state directly.
#include <cstdint>
#include <optional>
#include <random>
#include <string>

class Boy;
class Button;
class Scene;

class AutoPlayer {
public:
    // Gaps draw from a generator of their own, so noticing them leaves the obstacle judgements
    // as they were.
    explicit AutoPlayer(Scene& scene, std::uint64_t seed = 1, bool steady = false)
        : scene_(scene), steady_(steady), luck_(seed), gapLuck_(~seed) {}

    // Once a frame, before the frame runs, with real seconds since start.
    void BeforeFrame(double realTime);

    // The height to reach for what lies ahead, and where the front of it is.
    struct Target {
        float bottom = 0;
        float front = 0;
        bool stairs = false;
    };

private:
    void ClickWhenSettled(double realTime);
    void Steer(const Boy& boy);
    Target Ahead(const Boy& boy) const;
    float Misjudged(const Target& target);
    std::optional<float> GapUnder(const Boy& boy) const;
    bool Overlooks(float gapStart);
    bool MissesAGap(const Boy& boy);
    void SetHeld(bool held);

    Scene& scene_;
    bool steady_;
    std::string waitingOn_;  // the control waited on, and since when it has been clickable
    double waitingSince_ = 0;
    bool held_ = false;
    std::mt19937_64 luck_;
    std::mt19937_64 gapLuck_;
    float judgedFront_ = -1;  // the obstacle the last judgement was made for
    float shortBy_ = 0;
    float judgedGap_ = -1;  // where the gap the last gap judgement was made for starts
    bool overlooked_ = false;
};
