#pragma once
// Turns game events into haptic patterns and switches haptics on or off as a whole. Until the
// haptics device arrives it keeps count of the patterns that would have played.
#include "platform/Component.h"

class HapticsManager : public Component {
public:
    // Pal spawns: deliberately nothing, they come too often to be felt.
    void Rigid() {}
    void Failure();
    void Success();
    // While off, Failure and Success have no effect.
    void SetHapticFeedbackEnabled(bool enabled);

    bool hapticFeedbackEnabled() const { return enabled_; }
    int failureCount() const { return failureCount_; }
    int successCount() const { return successCount_; }

private:
    bool enabled_ = true;
    int failureCount_ = 0;
    int successCount_ = 0;
};
