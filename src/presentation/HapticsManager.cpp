/*
 * Failure and Success raise their counter and go through Request, which traces and then plays the
 * pattern; Rigid leaves only a trace, and the on/off switch is kept in Haptics, not here.
 */
#include "presentation/HapticsManager.h"

#include "platform/Trace.h"
#include "platform/haptics/Haptics.h"

void HapticsManager::Rigid() {
    Trace::Haptic(HapticType::Rigid);
}

void HapticsManager::Failure() {
    ++failureCount_;
    Request(HapticType::Failure);
}

void HapticsManager::Success() {
    ++successCount_;
    Request(HapticType::Success);
}

void HapticsManager::SetHapticFeedbackEnabled(bool enabled) {
    Haptics::SetEnabled(enabled);
}

bool HapticsManager::hapticFeedbackEnabled() const {
    return Haptics::enabled();
}

void HapticsManager::Request(HapticType type) {
    Trace::Haptic(type);
    Haptics::Play(type);
}
