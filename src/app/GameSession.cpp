#include "app/GameSession.h"

#include "app/GameStateDump.h"
#include "app/StateDump.h"
#include "scene/MainScene.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/log/LogSink.h"
#include "engine/network/NetworkState.h"
#include "engine/prefs/PreferenceStoreSlot.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/random/RandomSource.h"
#include "engine/resources/ResourceLocator.h"
#include "engine/time/TimeState.h"

std::unique_ptr<GameSession> GameSession::Start(const Options& options, std::string& error) {
    std::unique_ptr<GameSession> session(new GameSession);
    session->store_ = engine::SqlitePreferenceStore::Open(options.dataDir, error);
    if (!session->store_)
        return nullptr;
    session->ConfigureServices(options);
    session->engine_ = std::make_unique<engine::Engine>();
    engine::LogSink::SetClock([] { return engine::TimeState::Current().unscaledTime; });
    BuildMainScene(session->engine_->scene());
    StateDump::SetContributor(AddGameState);
    return session;
}

GameSession::~GameSession() {
    // The scene's last hooks may still write settings.
    StateDump::SetContributor(nullptr);
    engine_.reset();
    engine::LogSink::SetClock(nullptr);
    if (store_)
        store_->Save();
    engine::PreferenceStoreSlot::Install(nullptr);
}

void GameSession::ConfigureServices(const Options& options) {
    engine::PreferenceStoreSlot::Install(store_.get());
    engine::RandomSource::Seed(options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    engine::NetworkState::SetReachable(!options.offline);
    if (!options.levelsDir.empty())
        engine::ResourceLocator::SetLevelsDir(options.levelsDir);
}
