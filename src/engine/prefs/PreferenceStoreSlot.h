#pragma once
// Where the engine puts the store that IPreferenceStore::Current() hands to game code.
// Startup installs it; game code never does.
class IPreferenceStore;

namespace engine {

class PreferenceStoreSlot {
public:
    // Installs `store` (null uninstalls) and returns the previous one. The caller keeps
    // ownership and must uninstall before destroying it.
    static IPreferenceStore* Install(IPreferenceStore* store);
    static IPreferenceStore* Installed();
};

}  // namespace engine
