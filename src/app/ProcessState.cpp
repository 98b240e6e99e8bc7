/*
 * Sets the process-wide values a run depends on and later detaches the store and the levels
 * directory.
 */
#include "app/ProcessState.h"

#include "character/Boy.h"
#include "engine/network/NetworkState.h"
#include "engine/prefs/PreferenceStoreSlot.h"
#include "engine/random/RandomSource.h"
#include "engine/resources/ResourceLocator.h"

void ResetProcessState(const RunStart& start) {
    engine::PreferenceStoreSlot::Install(start.store);
    engine::RandomSource::Seed(start.seed);
    engine::NetworkState::SetReachable(start.networkReachable);
    engine::ResourceLocator::SetLevelsDir(start.levelsDir);
    // This static outlives a run, so without the reset a changed start would carry over into the
    // next.
    Boy::startTransform = Boy::defaultStartTransform;
}

void ReleaseProcessState() {
    engine::PreferenceStoreSlot::Install(nullptr);
    engine::ResourceLocator::SetLevelsDir({});
}
