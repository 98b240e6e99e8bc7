#pragma once
// Turns game events into the haptics package's patterns and switches haptics on or off as a
// whole. Every request is traced, felt or not. Main thread only.
#include "platform/Component.h"
#include "platform/haptics/HapticType.h"

class HapticsManager : public Component {
public:
    // Pal spawns: deliberately no haptic, they come too often to be felt.
    void Rigid();
    void Failure();
    void Success();
    // The package's global switch: while off, Failure and Success have no effect.
    void SetHapticFeedbackEnabled(bool enabled);

    bool hapticFeedbackEnabled() const;
    // How often the game asked for each pattern, with the switch on or off.
    int failureCount() const { return failureCount_; }
    int successCount() const { return successCount_; }

private:
    static void Request(HapticType type);

    int failureCount_ = 0;
    int successCount_ = 0;
};
