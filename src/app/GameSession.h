#pragma once
// One run of the game: picks the implementations behind the platform (settings store,
// resources, randomness, network, clock, the outside SDKs' stand-ins, the account settings),
// starts the engine and builds the main scene.
#include <memory>
#include <string>

#include "account/AccountSettings.h"
#include "app/Options.h"

namespace engine {
class Engine;
class SqlitePreferenceStore;
}  // namespace engine
namespace sdk {
class StandIns;
}

class GameSession {
public:
    // nullptr when the run cannot start (the settings store is held by another process, or
    // cannot be opened); `error` says why in one line.
    static std::unique_ptr<GameSession> Start(const Options& options, std::string& error);
    ~GameSession();

    engine::Engine& engine() { return *engine_; }

private:
    GameSession() = default;
    void ConfigureServices(const Options& options);
    void ConfigureApplication(const Options& options, const AccountSettings& account);

    std::unique_ptr<engine::SqlitePreferenceStore> store_;
    std::unique_ptr<sdk::StandIns> standIns_;
    bool virtualClock_ = false;
    std::unique_ptr<engine::Engine> engine_;
};
