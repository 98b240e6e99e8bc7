#pragma once
// The built-in player of `--autoplay`. It plays through the player's own input only: it clicks
// the controls a player would (start, leave the tutorial, continue, decline the revive, later)
// and holds or releases the pointer to build the tower to the height of the next obstacle,
// reading the level ahead from the scene. It never changes game state directly.
#include <string>

class Boy;
class Button;
class Scene;

class AutoPlayer {
public:
    explicit AutoPlayer(Scene& scene) : scene_(scene) {}

    // Once a frame, before the frame runs, with real seconds since start.
    void BeforeFrame(double realTime);

private:
    void ClickWhenSettled(double realTime);
    void Steer(const Boy& boy);
    float TargetBottom(const Boy& boy) const;
    void SetHeld(bool held);

    Scene& scene_;
    std::string waitingOn_;  // the control waited on, and since when it has been clickable
    double waitingSince_ = 0;
    bool held_ = false;
};
