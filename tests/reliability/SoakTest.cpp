// The built-in player plays level after level in one session: each run starts as the first
// (one level root, no bullets left, a bounded pal pool, the same objects besides the level and
// the pools), memory stays flat, and nothing is logged that a short run would not log.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include "app/AutoPlayer.h"
#include "character/Boy.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/log/LogSink.h"
#include "flow/GameManager.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/Tags.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/haptics/Haptics.h"
#include "support/MainSceneFixture.h"

namespace {

// More than any shipped level has.
constexpr int maxItemsInALevel = 150;

// Taken as each run starts, when the previous run's objects are gone.
struct Sample {
    int levelRoots = 0;
    int bullets = 0;
    int palPool = 0;
    int itemCopiesAhead = 0;
    int otherObjects = 0;  // neither in the level nor pooled (pals, skins' detail boxes, items)
    long residentKb = 0;
    int level = 0;  // the one this run plays
};

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool InLevel(const GameObject& object) {
    const Transform* top = &object.transform();
    while (top->parent()) top = top->parent();
    return top->gameObject().GetComponent<Level>() != nullptr;
}

class SoakTest : public MainSceneFixture {
protected:
    ~SoakTest() override { engine::LogSink::Install(previous_); }

    Sample Take() {
        Sample sample;
        for (GameObject* object : scene().AllObjects()) {
            sample.levelRoots += object->GetComponent<Level>() != nullptr;
            sample.bullets += object->CompareTag(Tags::Bullet);
            // A skin's detail boxes are kept for the next skin worn, as pals are for the next
            // tower.
            if (!InLevel(*object) && !MadeAhead(*object) && object->name != "skinDetail")
                ++sample.otherObjects;
        }
        sample.itemCopiesAhead = levels().itemPool().waiting();
        sample.palPool = static_cast<int>(boy().pals().size());
        sample.otherObjects -= sample.palPool;
        sample.residentKb = ResidentKb();
        sample.level = hub().levelManager->currentLevel;
        return sample;
    }

    // Autoplays from level 1 until `levels` levels are complete, sampling at each run's start.
    // A player who misjudges now and then also loses runs; a steady one gets far in a while.
    std::vector<Sample> Play(int levels, bool steady) {
        UseLevels({});
        Start(1);
        AutoPlayer player(scene(), 1, steady);
        std::vector<Sample> samples;
        std::string previous;
        double realTime = 0;
        constexpr double frame = 1.0 / 60;
        while (levels > Completed() && realTime < levels * 600.0) {
            player.BeforeFrame(realTime);
            engine.RunFrame(frame);
            realTime += frame;
            std::string state = GameStateName();
            if (state == "GamePlayingState" && previous != state)
                samples.push_back(Take());
            previous = state;
        }
        EXPECT_EQ(Completed(), levels) << "the campaign stalled";
        return samples;
    }

    int Completed() const { return hub().levelManager->currentLevel - 1; }

    void ExpectFlat(const std::vector<Sample>& samples) {
        ASSERT_GT(samples.size(), 12u);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            SCOPED_TRACE("run " + std::to_string(i));
            const Sample& s = samples[i];
            EXPECT_EQ(s.levelRoots, 1);
            EXPECT_EQ(s.bullets, 0);
            EXPECT_LE(s.palPool, 2 * static_cast<int>(hub().maxLevelHeight));
            // The items of two levels at most: the one played and the next.
            EXPECT_LE(s.itemCopiesAhead, 2 * maxItemsInALevel);
            ASSERT_EQ(s.otherObjects, samples[0].otherObjects)
                << "objects pile up besides the level";
        }
#ifndef __SANITIZE_ADDRESS__  // AddressSanitizer holds freed memory back; its leak check stands in
        const std::size_t half = samples.size() / 2;
        constexpr long slackKb = 4096;
        EXPECT_LE(samples.back().residentKb, samples[half].residentKb + slackKb)
            << "memory grew from " << samples[half].residentKb << " KB to "
            << samples.back().residentKb << " KB";
#endif
        EXPECT_THAT(complaints_, ::testing::IsEmpty());
    }

    // Memory at the last run against the first run of `fromLevel`.
    void ExpectGrowthFrom(const std::vector<Sample>& samples, int fromLevel, long mostKb) {
        auto from = std::find_if(samples.begin(), samples.end(),
                                 [&](const Sample& s) { return s.level >= fromLevel; });
        ASSERT_NE(from, samples.end());
        EXPECT_LT(samples.back().residentKb - from->residentKb, mostKb)
            << "memory grew from " << from->residentKb << " KB at level " << from->level << " to "
            << samples.back().residentKb << " KB at level " << samples.back().level;
    }

private:
    // Only warning and error lines are kept, less those of levels not shipped (played as a
    // fallback): a long run must not grow the test's own memory.
    void Keep(engine::LogLevel level, std::string_view text) {
        static const std::regex fallback(
            "Levels/_Level\\d+: the level file is missing|Playing Levels/_Level\\d+ in place of "
            "Levels/_Level\\d+");
        std::string line(text);
        if (level != engine::LogLevel::Info && !std::regex_match(line, fallback))
            complaints_.push_back(std::string(engine::LogLevelName(level)) + " " + line);
    }

    std::vector<std::string> complaints_;
    engine::LogSink::Writer previous_ = engine::LogSink::Install(
        [this](engine::LogLevel level, std::string_view text) { Keep(level, text); });
};

TEST_F(SoakTest, TwelveLevelsLeaveTheSceneAsTheyFoundIt) {
    ExpectFlat(Play(12, false));
}

// scripts/stress runs this one.
TEST_F(SoakTest, DISABLED_FiveHundredLevelsLeaveTheSceneAsTheyFoundIt) {
    std::vector<Sample> samples = Play(500, true);
    ExpectFlat(samples);
#ifndef __SANITIZE_ADDRESS__
    ExpectGrowthFrom(samples, 100, 1024);
#endif
}

// What a long run would pile up, in a moment: every sound and haptic of thousands of levels.
TEST_F(SoakTest, TheRecordOfSoundsAndHapticsStaysBounded) {
    Start(1);
    AudioSource& speaker = scene().CreateObject("Speaker").AddComponent<AudioSource>();
    speaker.clip = AudioClip("tick", 44100, 1, std::vector<std::int16_t>(10, 0));
    constexpr int plays = 100000;
    for (int i = 0; i < plays; ++i) {
        speaker.PlayOneShot(speaker.clip);
        Haptics::Play(HapticType::Rigid);
    }
    EXPECT_LE(engine::RecordingAudioBackend::Shared().played().size(), 8192u);
    EXPECT_GE(engine::RecordingAudioBackend::Shared().played().size(), 4096u) << "the latest stay";
    EXPECT_LE(engine::RecordingHaptics::played().size(), 8192u);
}

}  // namespace
