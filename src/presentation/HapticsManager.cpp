#include "presentation/HapticsManager.h"

void HapticsManager::Failure() {
    if (enabled_)
        ++failureCount_;
}

void HapticsManager::Success() {
    if (enabled_)
        ++successCount_;
}

void HapticsManager::SetHapticFeedbackEnabled(bool enabled) {
    enabled_ = enabled;
}
