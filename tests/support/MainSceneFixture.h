#pragma once
// The game's own main scene, running headless on real level files, with a settings store in a
// temporary folder. Levels are read from tests/data/levels unless a test points elsewhere.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

class Boy;
class GameManager;
class Level;
class LevelManager;
class ParticleSystem;
namespace engine {
class SqlitePreferenceStore;
}

inline const std::filesystem::path testLevelsDir = TUMBLETOT_TEST_DATA_DIR "/levels";

class MainSceneFixture : public EngineFixture {
protected:
    MainSceneFixture();
    ~MainSceneFixture() override;

    // An empty path reads the shipped levels.
    void UseLevels(const std::filesystem::path& dir);
    // Builds the scene and runs its first frame: the game is in its intro state with the stored
    // next level built. `nextLevel` is stored first, and the tutorial marked as seen.
    void Start(int nextLevel = 1);
    // Start, then the start control: the Boy runs.
    void Play(int level);
    // A finger on the screen, or not; takes effect at the next frame.
    void Hold(bool held);
    // Holds until `pals` pals are in play, then lets go.
    void BuildTower(int pals);
    // Runs frames until `done` holds or `seconds` have passed; false if it never held.
    bool RunUntil(const std::function<bool()>& done, double seconds);

    GameManager& hub() const;
    LevelManager& levels() const;
    Boy& boy() const;
    // The Level values of the level built last.
    const Level& builtLevel() const;
    std::string GameStateName() const;
    std::string BoyStateName() const;
    // The pals in play: active ones.
    int ActivePals() const;
    // The burst waiting where a piece stands, out of the many "BoyBang" of the scene.
    const ParticleSystem* BurstAt(Vector3 position);
    // The first object of the level played with that name, or nullptr: copies of the level's
    // items made ahead carry the same names.
    GameObject* LevelPart(std::string_view name) const;
    // Whether the object is part of an item copy made ahead for a level to come.
    bool MadeAhead(const GameObject& object) const;

    TempDir dataDir;
    std::unique_ptr<engine::SqlitePreferenceStore> store;

private:
    bool held_ = false;
};
