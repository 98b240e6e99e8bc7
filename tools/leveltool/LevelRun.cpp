/*
 * Plays one level on a real engine and main scene in simulated time and gathers the figures of the
 * playthrough. Play sets up a temporary settings store and the process state, then lets
 * Playthrough step the engine frame by frame, with Player giving input before each frame. After a
 * frame, Playthrough compares the game state's name with the last one: a change opens, closes or
 * completes an attempt, and frames in the playing state feed the pal count and the closest call.
 * Listening catches log and trace lines meanwhile, which supply the perfects, the cause of a loss
 * and errors about the level file.
 */
#include "LevelRun.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/ControlLookup.h"
#include "app/ProcessState.h"
#include "character/Boy.h"
#include "character/BoyPal.h"
#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/log/LogSink.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/trace/TraceSink.h"
#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "level/Tags.h"
#include "persistence/PersistentPlayerSettings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "scene/MainScene.h"

namespace {

namespace fs = std::filesystem;

// Fixed time step handed to the engine, so times and limits here are counted in frames played and
// do not depend on how fast the machine runs.
constexpr double frameSeconds = 1.0 / 60;
// After the last attempt ends the game-over screen needs no watching.
constexpr std::string_view playing = "GamePlayingState";
constexpr std::string_view complete = "GameLevelCompleteState";
constexpr std::string_view gameOver = "GameOverState";

// A folder of its own for the run's settings store, removed with it.
class ScratchFolder {
public:
    // create_directory returns false when the name is already taken, and another is then drawn; a
    // real failure throws and so ends the loop.
    ScratchFolder() {
        std::random_device entropy;
        do
            path_ = fs::temp_directory_path() /
                    ("tumbletot-levels-" + std::to_string(entropy()) + std::to_string(entropy()));
        while (!fs::create_directory(path_));
    }
    ~ScratchFolder() {
        // The overload with an error code does not throw for a file it cannot remove, which would
        // end the program from within a destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// While it lives: log lines and trace lines come here instead of standard output.
class Listening {
public:
    // The writers that Install returns are kept and put back by the destructor. Both lambdas hold
    // this, so the object must stay in place while they are installed; hence no copying.
    Listening() {
        log_ = engine::LogSink::Install([this](engine::LogLevel level, std::string_view text) {
            // The first matching error is kept and later ones are dropped, as they may just follow
            // from it.
            if (level == engine::LogLevel::Error && errors.empty() && IsAboutTheLevel(text))
                errors = text;
        });
        trace_ = engine::TraceSink::Install([this](std::string_view line) { OnTrace(line); });
    }
    ~Listening() {
        engine::LogSink::Install(log_);
        engine::TraceSink::Install(trace_);
        engine::TraceSink::SetEnabled(false);
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

    std::string errors;
    int perfects = 0;
    std::string lastFatalSound;

private:
    // Other errors (an unconfigured service, say) do not change the level played.
    static bool IsAboutTheLevel(std::string_view text) {
        return text.find("Levels/_Level") != std::string_view::npos ||
               text.find("built-in level") != std::string_view::npos;
    }

    // Lines must match in full. The latest of the two fatal sounds wins, so the value means
    // something only once the attempt is over.
    void OnTrace(std::string_view line) {
        if (line == "sound gotcha")
            ++perfects;
        else if (line == "sound hit")
            lastFatalSound = "crashed";
        else if (line == "sound falling")
            lastFatalSound = "fell";
    }

    engine::LogSink::Writer log_;
    engine::TraceSink::Writer trace_;
};

std::string StateName(const GameManager& hub) {
    const auto& state = hub.gameStateMachine().currentState;
    return state ? state->Name() : "";
}

bool BoyIsPlaying(const Boy& boy) {
    const auto& state = boy.boyStateMachine().currentState;
    return state && state->Name() == "BoyPlayingState" && boy.gameObject().activeInHierarchy();
}

int ActivePals(const Boy& boy) {
    return static_cast<int>(std::count_if(
        boy.pals().begin(), boy.pals().end(), [](const BoyPal* pal) { return pal->gameObject().activeSelf(); }));
}

// Prism enemies and villains count whatever their collider is; something on the obstacle layer
// counts only when its collider is a trigger.
bool EndsTheRun(const BoxCollider& box, const GameManager& hub) {
    const GameObject& object = box.gameObject();
    if (object.CompareTag(Tags::PrismEnemy) || object.CompareTag(Tags::Villain))
        return true;
    return object.layer == hub.obstacleLayer && box.isTrigger;
}

// What could end the run, as the level was built; where each stood along the track keeps the
// per-frame look to what is near. Villains only come closer and mobile obstacles move in y.
class Threats {
public:
    // Starts from an empty list at every attempt, so colliders gathered for an earlier one are not
    // carried over. Without a level root the list stays empty and no closest call is found.
    void Collect(const GameManager& hub) {
        threats_.clear();
        GameObject* level = hub.levelManager ? hub.levelManager->levelRoot() : nullptr;
        if (!level)
            return;
        for (BoxCollider* box : level->GetComponentsInChildren<BoxCollider>())
            if (EndsTheRun(*box, hub))
                threats_.push_back({box, box->bounds().min().z});
    }

    // How near the Boy is to running into something at his height ahead of him.
    float NearestAhead(const Boy& boy) const {
        // Infinity stands for nothing ahead and lets callers take a plain minimum; Record turns it
        // into -1 at the end.
        float nearest = std::numeric_limits<float>::infinity();
        Bounds me = boy.bc->bounds();
        for (const Threat& threat : threats_) {
            BoxCollider* box = threat.box.Get();
            // The front noted by Collect is enough for this cheap first choice, 30 units either
            // way of the Boy's front; the tests below use the collider's present bounds.
            if (!box || std::abs(threat.front - me.max().z) > nearby ||
                !box->gameObject().activeInHierarchy())
                continue;
            Bounds b = box->bounds();
            // A cap left off is scaled to nothing.
            if (b.max().y - b.min().y < flat)
                continue;
            // The comparisons are strict, so boxes that merely touch do not overlap: a box from 0
            // to 2 is not at the height of a Boy whose bounds start at 2.
            bool atMyHeight = b.min().y < me.max().y && b.max().y > me.min().y;
            bool inMyLane = b.min().x < me.max().x && b.max().x > me.min().x;
            // Just boxes wholly ahead count. With the Boy's front at 48.5 and a box starting at
            // 50, the distance is 1.5; once he is level with it, it drops out.
            if (atMyHeight && inMyLane && b.min().z >= me.max().z)
                nearest = std::min(nearest, b.min().z - me.max().z);
        }
        return nearest;
    }

private:
    static constexpr float nearby = 30;
    static constexpr float flat = 0.01f;
    struct Threat {
        Ref<BoxCollider> box;
        float front;
    };
    std::vector<Threat> threats_;
};

// A finger that taps start and then stays down, or up, for good.
class Finger {
public:
    Finger(Scene& scene, bool holds) : scene_(scene), holds_(holds) {}

    // Waits until the start button exists, can be pressed and one simulated second has passed,
    // then clicks it once. The holding finger queues a press right after the click and no release
    // follows from here, which is what keeps it down.
    void BeforeFrame(double realTime) {
        if (started_)
            return;
        Button* start = FindControl(scene_, "tapToStartButton");
        if (!start || !start->IsInteractable() || realTime < settleSeconds)
            return;
        start->Click();
        started_ = true;
        if (holds_)
            engine::InputState::Current().QueuePress();
    }

private:
    static constexpr double settleSeconds = 1.0;
    Scene& scene_;
    bool holds_;
    bool started_ = false;
};

// Whoever plays, through the input a player has.
class Player {
public:
    // Exactly one of the two optionals is filled, and BeforeFrame relies on that. The timing is
    // handed on for Person alone; Steady and Mistakes differ in the flag given to the built-in
    // player.
    Player(Scene& scene, const LevelRunSettings& settings) {
        bool builtIn = settings.player == LevelRunPlayer::Steady ||
                       settings.player == LevelRunPlayer::Mistakes ||
                       settings.player == LevelRunPlayer::Person;
        std::optional<PersonTiming> person;
        if (settings.player == LevelRunPlayer::Person)
            person = settings.timing;
        if (builtIn)
            builtIn_.emplace(scene, settings.seed, settings.player == LevelRunPlayer::Steady,
                             person);
        else
            finger_.emplace(scene, settings.player == LevelRunPlayer::Holding);
    }
    void BeforeFrame(double realTime) {
        builtIn_ ? builtIn_->BeforeFrame(realTime) : finger_->BeforeFrame(realTime);
    }

private:
    std::optional<AutoPlayer> builtIn_;
    std::optional<Finger> finger_;
};

// One playthrough, frame by frame, with its bookkeeping.
class Playthrough {
public:
    Playthrough(int level, const LevelRunSettings& settings, Listening& heard)
        : settings_(settings), heard_(heard) {
        result.level = level;
    }

    void Run(engine::Engine& engine, Player& player) {
        GameManager& hub = GameManager::Current();
        double attemptLimit = settings_.attemptSeconds;
        while (true) {
            // Input comes before the frame so that this frame acts on it, and the clock moves
            // before the state is read, so an attempt's start is stamped with the end of the frame
            // that entered it.
            player.BeforeFrame(time_);
            engine.RunFrame(frameSeconds);
            time_ += frameSeconds;
            std::string state = StateName(hub);
            // Entered runs once per change of state, not once per frame; otherwise attempts would
            // be counted on every frame of play.
            if (state != lastState_ && !Entered(state, hub))
                break;
            lastState_ = state;
            if (state == playing)
                Watch(*hub.boy);
            // attemptStart_ is 0 until play first begins, so a game that never starts also ends as
            // "stuck", with 0 attempts. Being stuck ends the whole run, even with attempts left.
            if (time_ - attemptStart_ > attemptLimit) {
                EndAttempt("stuck", *hub.boy);
                break;
            }
        }
        result.simulatedSeconds = time_;
        // A missing or broken file is played as another level: that is no pass.
        result.error = heard_.errors;
        if (!result.error.empty())
            result.completed = false;
    }

    LevelRunResult result;

private:
    // False when the run is over.
    bool Entered(const std::string& state, GameManager& hub) {
        if (state == playing) {
            // Figures are cleared on entry, so the result describes the last attempt alone while
            // the attempt count adds up.
            ++result.attempts;
            attemptStart_ = time_;
            heard_.perfects = 0;
            heard_.lastFatalSound.clear();
            palsSpent_ = 0;
            lastPals_ = ActivePals(*hub.boy);
            closest_ = std::numeric_limits<float>::infinity();
            threats_.Collect(hub);
            return true;
        }
        if (state == complete) {
            result.completed = true;
            result.points = hub.scoreInLevel;
            result.multiplier = hub.multiplierInLevel;
            Record();
            return false;
        }
        if (state == gameOver) {
            // An enemy bursts the Boy and hides him; pals pop with the same sound.
            EndAttempt(hub.boy->gameObject().activeSelf() ? heard_.lastFatalSound : "burst",
                       *hub.boy);
            // With 3 attempts allowed, the first two losses let the loop go on and the third ends
            // it.
            return result.attempts < settings_.attempts;
        }
        return true;
    }

    void Watch(const Boy& boy) {
        if (!BoyIsPlaying(boy))
            return;
        int pals = ActivePals(boy);
        // Only rises in the number of active pals are added: from 1 to 3 adds 2, from 3 to 2 adds
        // nothing.
        palsSpent_ += std::max(0, pals - lastPals_);
        lastPals_ = pals;
        closest_ = std::min(closest_, threats_.NearestAhead(boy));
    }

    // Also used for the time limit, so the place and points are read from the game as it stands
    // when the attempt is given up.
    void EndAttempt(std::string lostBy, const Boy& boy) {
        result.lostBy = std::move(lostBy);
        result.lostAtZ = boy.transform().position().z;
        result.points = GameManager::Current().scoreInLevel;
        Record();
    }

    // Shared by completed and lost attempts; it must run before the next attempt clears the
    // counters.
    void Record() {
        result.seconds = time_ - attemptStart_;
        result.perfects = heard_.perfects;
        result.palsSpent = palsSpent_;
        result.closestCall = closest_ == std::numeric_limits<float>::infinity() ? -1.0f : closest_;
    }

    const LevelRunSettings& settings_;
    Listening& heard_;
    double time_ = 0;
    double attemptStart_ = 0;
    std::string lastState_;
    int palsSpent_ = 0;
    int lastPals_ = 0;
    float closest_ = std::numeric_limits<float>::infinity();
    Threats threats_;
};

}  // namespace

LevelRunResult LevelRun::Play(int level, const LevelRunSettings& settings) {
    // Declared before the store so that it is destroyed after it: the database is closed before
    // its folder is removed.
    ScratchFolder folder;
    std::string error;
    auto store = engine::SqlitePreferenceStore::Open(folder.path(), error);
    // Without a store nothing is played; the result carries the reason, with completed false and 0
    // attempts.
    if (!store) {
        LevelRunResult result;
        result.level = level;
        result.error = error;
        return result;
    }
    // No stand-in SDKs run beside a level run, so the game finds the network off too.
    ResetProcessState({store.get(), settings.seed, false, settings.levelsDir});
    Listening heard;
    Playthrough playthrough(level, settings, heard);
    {
        // The level to play is passed through the stored settings, so these must be written before
        // the scene is built and the game started. The block ends the player and engine before the
        // process state they run on is released.
        PersistentPlayerSettings stored;
        stored.SetNextLevel(level);
        stored.SetBoarded(true);
        engine::Engine engine;
        // Each engine starts with tracing off; the perfects are heard through it.
        engine::TraceSink::SetEnabled(true);
        BuildMainScene(engine.scene());
        Player player(engine.scene(), settings);
        playthrough.Run(engine, player);
        engine.scene().Clear(true);
    }
    ReleaseProcessState();
    return playthrough.result;
}
