#include "app/GameSession.h"

#include "app/GameStateDump.h"
#include "app/ProcessState.h"
#include "app/SecretVariables.h"
#include "app/StateDump.h"
#include "app/UriOpener.h"
#include "scene/MainScene.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/application/ApplicationState.h"
#include "engine/clock/LocalClockSource.h"
#include "engine/log/LogSink.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/time/TimeState.h"
#include "sdk/StandIns.h"

namespace {

std::uint64_t SessionSeed(const Options& options) {
    return options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// "pt_BR.UTF-8" from the locale variables, as the system would report it.
std::string EnvironmentLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return "en";
}

AdNetwork Network(const Options& options) {
    return options.adNetwork == "mediation" ? AdNetwork::Mediation : AdNetwork::Direct;
}

sdk::StandInSettings StandInsFor(const Options& options, std::uint64_t seed) {
    std::string error;
    sdk::StandInSettings settings;
    settings.dataDir = options.dataDir;
    // The command line has checked the text already.
    settings.ads = sdk::AdStandInSettings::Parse(options.ads, error).value_or(settings.ads);
    settings.seed = seed;
    settings.remoteConfig = options.remoteConfigPath;
    settings.openedFromNotification = options.openedFromNotification;
    return settings;
}

// Headless time is virtual: the local clock starts at the system's whole second and follows the
// game's real seconds to the millisecond, so the same input gives the same elapsed times.
void FollowVirtualTime() {
    DateTime start = engine::LocalClockSource::SystemNow();
    start.millisecond = 0;
    engine::LocalClockSource::Install([start] {
        const double seconds = engine::TimeState::Current().unscaledTime;
        return start.AddMilliseconds(static_cast<std::int64_t>(std::floor(seconds * 1000)));
    });
}

}  // namespace

std::unique_ptr<GameSession> GameSession::Start(const Options& options, std::string& error) {
    std::unique_ptr<GameSession> session(new GameSession);
    // Before the first line, so the lines of the start read 0.000 and times only increase.
    engine::TimeState::Current() = engine::TimeState{};
    engine::LogSink::SetClock([] { return engine::TimeState::Current().unscaledTime; });
    session->store_ = engine::SqlitePreferenceStore::Open(options.dataDir, error);
    if (!session->store_)
        return nullptr;
    session->ConfigureServices(options);
    session->engine_ = std::make_unique<engine::Engine>();
    const AccountSettings account =
        AccountSettings::Read(options.dataDir, Network(options), std::getenv(SecretVariables::mediationSdkKey));
    session->ConfigureApplication(options, account);
    Scene& scene = session->engine_->scene();
    BuildMainScene(scene, account, Network(options));
    session->standIns_->AddPump(scene);
    StateDump::SetContributor(AddGameState);
    return session;
}

GameSession::~GameSession() {
    // The scene's last hooks may still write settings.
    StateDump::SetContributor(nullptr);
    engine_.reset();
    standIns_.reset();
    // While the log's clock still reads the run's time: a failure is the run's last line.
    if (store_)
        store_->Save();
    engine::LogSink::SetClock(nullptr);
    engine::ApplicationState::SetUrlOpener(nullptr);
    if (virtualClock_)
        engine::LocalClockSource::Install({});
    ReleaseProcessState();
}

void GameSession::ConfigureServices(const Options& options) {
    const std::uint64_t seed = SessionSeed(options);
    ResetProcessState({store_.get(), seed, !options.offline, options.levelsDir});
    if (options.headless) {
        FollowVirtualTime();
        virtualClock_ = true;
    }
    // The ad stand-in draws from a generator of its own, so ads leave the game's draws alone.
    standIns_ = std::make_unique<sdk::StandIns>(StandInsFor(options, ~seed));
}

// After the engine is made: it starts the application's values afresh.
void GameSession::ConfigureApplication(const Options& options, const AccountSettings& account) {
    engine::ApplicationState::SetIdentifier(account.applicationId.value_or(""));
    engine::ApplicationState::SetLanguage(options.language.empty() ? EnvironmentLanguage()
                                                                   : options.language);
    if (!options.headless)
        engine::ApplicationState::SetUrlOpener(OpenWithDesktop);
}
