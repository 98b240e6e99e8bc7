/*
 * Stands in for Haptics by appending played types to one process-wide state, created on first use.
 * The Haptics functions only forward here, so game code and tests share the same switch and list.
 */
#include "engine/haptics/RecordingHaptics.h"

#include "engine/trace/RecentHistory.h"
#include "platform/haptics/Haptics.h"

namespace engine {
namespace {
struct State {
    bool enabled = true;
    std::vector<HapticType> played;
};

State& Current() {
    static State state;
    return state;
}
}  // namespace

void RecordingHaptics::Play(HapticType type) {
    if (Current().enabled)
        AppendRecent(Current().played, type);
}

void RecordingHaptics::SetEnabled(bool enabled) {
    Current().enabled = enabled;
}

bool RecordingHaptics::enabled() {
    return Current().enabled;
}

// Refers to the live list: later plays change it and Reset empties it, so copy it to compare
// across either.
const std::vector<HapticType>& RecordingHaptics::played() {
    return Current().played;
}

void RecordingHaptics::Reset() {
    Current() = State{};
}

}  // namespace engine

namespace Haptics {
void Play(HapticType type) {
    engine::RecordingHaptics::Play(type);
}
void SetEnabled(bool enabled) {
    engine::RecordingHaptics::SetEnabled(enabled);
}
bool enabled() {
    return engine::RecordingHaptics::enabled();
}
}  // namespace Haptics
