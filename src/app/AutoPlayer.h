#pragma once
// The built-in player of `--autoplay`. It plays through the player's own input only: it clicks
// the controls a player would, where a player's tap would reach them (start, leave the
// tutorial, continue, decline the revive, later, submit the rating prompt without a star)
// and holds or releases the pointer to build the tower to the height of the next obstacle,
// reading the level ahead from the scene. Like a person it misjudges now and then (one
// obstacle in ten, drawn from its own seeded generator) and now and then overlooks a gap in the
// floor, so its runs also end in game overs, on obstacles and in the trap.
// A steady player makes neither mistake: level validation uses it to tell whether a level can be
// finished at all. Given a person's timing, the steady player's judgement reaches the screen
// through a hand: it presses a reaction time after it sees the need, and lets go by the rhythm of
// the tower, aiming between the last step it needs and the next, each press and release off by a
// seeded spread, so a late release adds a pal and an early one leaves one short.
// It never changes game state directly.
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

class Boy;
class Button;
class Scene;

// How a person's finger follows what they see, in seconds.
struct PersonTiming {
    double reaction = 0.25;  // from seeing a need to press until the finger moves
    double spread = 0.03;    // standard deviation of each press and release around its aim
};

class AutoPlayer {
public:
    // Gaps draw from a generator of their own, so noticing them leaves the obstacle judgements
    // as they were.
    explicit AutoPlayer(Scene& scene, std::uint64_t seed = 1, bool steady = false,
                        std::optional<PersonTiming> person = std::nullopt)
        : scene_(scene),
          steady_(steady || person.has_value()),
          luck_(seed),
          gapLuck_(~seed),
          person_(person),
          handLuck_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    // Once a frame, before the frame runs, with real seconds since start.
    void BeforeFrame(double realTime);

    // The height to reach for what lies ahead, and where the front of it is.
    struct Target {
        float bottom = 0;
        float front = 0;
        bool stairs = false;
        float topFront = 0;  // the front of what sets the height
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
    void SteerTower(const Boy& boy, float bottom, float target);
    void HoldLater(bool held);
    void ReleaseAimedAt(double aim);
    double Spread();
    void ApplyDueChange();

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
    // The person's hand: a change of the finger waiting for its moment.
    std::optional<PersonTiming> person_;
    std::mt19937_64 handLuck_;
    double now_ = 0;
    struct Change {
        bool held;
        double at;
        bool aimed;  // a release timed by the tower's rhythm rather than by reacting
    };
    std::optional<Change> pending_;
    double lastStepAt_ = 0;
    double lastPressAt_ = 0;
    double lastReleaseAt_ = -1;
    float lastBottom_ = 0;
    // When each thing ahead, by where its front is, first came into view.
    static long SeenKey(float front) { return std::lround(front * 4); }
    mutable std::map<long, double> seen_;
    double targetSeenAt_ = 0;
};
