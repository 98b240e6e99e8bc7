/*
 * Keeps one process-wide, non-owning pointer that Install swaps and IPreferenceStore::Current()
 * dereferences.
 */
#include "engine/prefs/PreferenceStoreSlot.h"

#include <cassert>
#include <utility>

#include "platform/IPreferenceStore.h"

namespace engine {
namespace {
IPreferenceStore* installed = nullptr;
}  // namespace

IPreferenceStore* PreferenceStoreSlot::Install(IPreferenceStore* store) {
    return std::exchange(installed, store);
}

IPreferenceStore* PreferenceStoreSlot::Installed() {
    return installed;
}

}  // namespace engine

IPreferenceStore& IPreferenceStore::Current() {
    IPreferenceStore* store = engine::PreferenceStoreSlot::Installed();
    // A store has to be installed before the first call; the assert checks this only in builds
    // without NDEBUG.
    assert(store && "no preference store: install one with engine::PreferenceStoreSlot::Install");
    return *store;
}
