#pragma once
// One run of the game: picks the implementations behind the platform (settings store,
// resources, randomness, network), starts the engine and builds the main scene.
#include <memory>
#include <string>

#include "app/Options.h"

namespace engine {
class Engine;
class SqlitePreferenceStore;
}  // namespace engine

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

    std::unique_ptr<engine::SqlitePreferenceStore> store_;
    std::unique_ptr<engine::Engine> engine_;
};
