#include "LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "level/ItemTypes.h"

namespace {

// The track: 3 wide, centred on x = 1.5, floor top at y = 0 (see resources/levels/README.md).
constexpr float trackX = 1.5f;
constexpr float trackWidth = 3;
constexpr float trackStart = -5;
constexpr float longestFloor = 40;
constexpr float checkPointY = 6.5f;
// A player reacts in about this much time; the tower grows a unit per pal interval.
constexpr float reactSeconds = 0.45f;
// The built-in player looks this far ahead, in seconds of running, and builds for what it sees.
constexpr float lookAheadSeconds = 1.4f;
// A ceiling this tall meets a tower held up all along: holding the finger down loses there.
constexpr float gateThickness = 60;
constexpr float tunnelThickness = 3;
constexpr float speedPortalFactor = 1.5f;
constexpr float speedModeSeconds = 6;
constexpr float gravity = 9.81f;
constexpr float hoverMargin = 1.5f;
// What stands this close behind the nearest obstacle's front is built for all at once.
constexpr float clusterReach = 2.5f;
constexpr int frenzyPerfects = 4;
constexpr float frenzySeconds = 8;

// When each feature first appears, by difficulty; a level just past it teaches that feature.
// Every ten levels bring at least one new way of putting the items together.
enum Feature {
    Ceilings,
    Pyramids,
    Mobiles,
    Portals,
    Prisms,
    PrismCorridors,
    Villains,
    Gaps,
    CheckPoints,
    Gauntlets,
    GapsUnderCeilings,
    PortalChains,
    Rhythms,
    Windows,
    RisingStairs,
    HighWindows,
    featureCount
};
constexpr float arrival[featureCount] = {3,  4,  6,  9,  12, 14, 15, 18,
                                         21, 24, 27, 33, 37, 43, 53, 62};
constexpr float teachingSpan = 3;
constexpr float firstShortGap = 4;
// Long enough that a Boy who does not build over it falls onto the trap.
constexpr float shortGap = 5;
// The Boy's speed and the pal interval rise along the set, by up to these much at its end.
constexpr float firstSpeed = 6;
constexpr float speedRise = 3.2f;
constexpr float firstInterval = 0.1f;
constexpr float intervalRise = 0.04f;

enum class Beat {
    Single,
    Stairs,
    Cluster,
    Wall,
    Tunnel,
    Gate,
    Mobile,
    Portal,
    Prisms,
    Villain,
    Gap,
    Pyramid,
    Gauntlet,
    GapUnderCeiling,
    PortalChain,
    Rhythm,
    Window,
    RisingStairs,
    HighWindow
};

class Draft {
public:
    // Seed and difficulty together seed the draws, so one seed drafts unlike levels at
    // neighbouring difficulties.
    Draft(std::uint64_t seed, float difficulty) : rng_(Seeds(seed, difficulty)), d_(difficulty) {
        // Faster and with a slower tower along the set, each level a little off the line.
        float along = std::clamp((d_ - 1) / 68, 0.0f, 1.0f);
        level.boySpeed = Round(std::clamp(firstSpeed + speedRise * along + Range(-0.2f, 0.2f),
                                          firstSpeed, firstSpeed + speedRise),
                               100);
        level.palSpawnTimeout =
            Round(std::clamp(firstInterval + intervalRise * along + Range(-0.005f, 0.005f),
                             firstInterval, firstInterval + intervalRise),
                  1000);
        level.version = 1;
    }

    void Lay() {
        float length = 110 + 10 * std::min(d_, 69.0f) + (d_ > 60 ? 40 : 0);
        LayOpening();
        // A short gap late in the first levels, so that a player who overlooks one meets the
        // trap before the gaps come for good.
        bool shortGaps = d_ >= firstShortGap && d_ < firstShortGap + teachingSpan;
        while (z_ < length) {
            if (shortGaps && z_ >= length * 0.75f) {
                PlaceGap(shortGap);
                shortGaps = false;
            }
            Beat beat = ShowTheNewFeature().value_or(PickBeat());
            if (InFrenzyStretch() && NeedsCalm(beat))
                beat = Beat::Single;
            Place(beat);
        }
        float ending = LayEndingApproach();
        LaySigns();
        LayFloors(ending);
        if (Has(CheckPoints))
            LayCheckPoints(ending);
        Add(ItemTypes::LevelEnder, {trackX, 0, ending}, {1, 1, 1});
    }

    LevelData level;

private:
    struct Vec {
        float x, y, z;
    };

    float Range(float low, float high) {
        return low + (high - low) * static_cast<float>(rng_() % 1000001) / 1000000.0f;
    }
    int Pick(int low, int high) { return low + static_cast<int>(rng_() % (high - low + 1)); }
    bool Chance(float p) { return Range(0, 1) < p; }
    static float Snap(float z) { return std::round(z * 2) / 2; }
    static float Round(float v, float per) { return std::round(v * per) / per; }
    static std::uint64_t Seeds(std::uint64_t seed, float difficulty) {
        auto tenths = static_cast<std::uint64_t>(std::lround(difficulty * 10));
        return seed ^ (tenths * 0x9E3779B97F4A7C15ull);
    }

    bool Has(Feature f) const { return d_ >= arrival[f]; }
    bool Teaches(Feature f) const { return Has(f) && d_ < arrival[f] + teachingSpan; }
    float Weight(Feature f, float usual) const {
        return !Has(f) ? 0 : Teaches(f) ? usual * 4 : usual;
    }
    int MaxHeight() const {
        return d_ < 2 ? 1 : d_ < 6 ? 3 : d_ > 60 ? 7 : std::min(6, 3 + static_cast<int>(d_ / 15));
    }
    // The run between beats, shrinking as levels get denser.
    float Spacing() {
        float base = std::max(4.0f, 24 - 0.3f * std::min(d_, 69.0f) - (d_ > 60 ? 1.5f : 0));
        return base * Range(0.75f, 1.3f);
    }
    float SpeedAt(float z) const {
        return z < fastUntil_ ? level.boySpeed * fastFactor_ : level.boySpeed;
    }
    // Room to build a tower of `height` from the floor before reaching it.
    float BuildRun(int height, float z) const {
        return SpeedAt(z) * (level.palSpawnTimeout * height + reactSeconds) + 1.5f;
    }
    // How far ahead of the Boy a player builds for what is coming.
    float LookAhead(float z) const { return SpeedAt(z) * lookAheadSeconds + 1.5f; }

    SerializableLevelItem& Add(std::string_view type, Vec at, Vec scale) {
        level.items.push_back(SerializableLevelItem::Placed(std::string(type), {at.x, at.y, at.z},
                                                            {scale.x, scale.y, scale.z}));
        return level.items.back();
    }

    // Falling off the last obstacle's back edge takes this long to reach the floor; a Boy
    // hovering in frenzy starts a little higher.
    float FallRun(float z) const {
        return lastTop_ <= 0 ? 0 : SpeedAt(z) * std::sqrt(2 * (lastTop_ + hoverMargin) / gravity);
    }

    // Moves the cursor on so that the Boy can drop off the last obstacle and build a tower of
    // `height` before the next.
    void Approach(int height) {
        float run = FallRun(z_) + BuildRun(height, z_);
        if (!opening_)
            run = std::max(Spacing(), run);
        z_ = Snap(std::max(z_ + run, clearFrom_));
        lastTop_ = 0;
    }
    // Nothing taller than a ceiling lets through may come into view before its front.
    void KeepClearAfter(float ceilingFront) { clearFrom_ = ceilingFront + LookAhead(ceilingFront); }

    // A level that teaches a feature shows it at least twice, every third beat until then.
    std::optional<Beat> ShowTheNewFeature() {
        constexpr std::pair<Feature, Beat> taught[] = {
            {Pyramids, Beat::Pyramid},         {Mobiles, Beat::Mobile},
            {Portals, Beat::Portal},           {Prisms, Beat::Prisms},
            {Villains, Beat::Villain},         {Gaps, Beat::Gap},
            {Gauntlets, Beat::Gauntlet},       {GapsUnderCeilings, Beat::GapUnderCeiling},
            {PortalChains, Beat::PortalChain}, {Rhythms, Beat::Rhythm},
            {Windows, Beat::Window},           {RisingStairs, Beat::RisingStairs},
            {HighWindows, Beat::HighWindow}};
        ++beatsSinceShown_;
        for (const auto& [feature, beat] : taught) {
            if (!Teaches(feature) || shown_ >= 2 || beatsSinceShown_ < 3)
                continue;
            if ((NeedsCalm(beat) && InFrenzyStretch()) || (IsPortal(beat) && z_ < fastUntil_))
                continue;
            ++shown_;
            beatsSinceShown_ = 0;
            return beat;
        }
        return std::nullopt;
    }

    Beat PickBeat() {
        struct Option {
            Beat beat;
            float weight;
        };
        std::vector<Option> options = {
            {Beat::Single, 4},
            {Beat::Stairs, d_ >= 2 ? 1 + d_ / 15 : 0},
            {Beat::Cluster, d_ >= 4 ? d_ / 12 : 0},
            {Beat::Wall, d_ >= 4 ? 1.0f : 0},
            {Beat::Tunnel, Weight(Ceilings, 1.2f)},
            {Beat::Gate, Weight(Ceilings, 0.5f)},
            {Beat::Mobile, Weight(Mobiles, 1.2f)},
            {Beat::Portal, z_ >= fastUntil_ ? Weight(Portals, 0.4f) : 0},
            {Beat::Prisms, Weight(Prisms, 0.9f)},
            {Beat::Villain, Weight(Villains, 0.7f)},
            {Beat::Gap, Weight(Gaps, 0.8f)},
            {Beat::Pyramid, Weight(Pyramids, 0.6f)},
            {Beat::Gauntlet, Weight(Gauntlets, 0.3f)},
            {Beat::GapUnderCeiling, Weight(GapsUnderCeilings, 0.4f)},
            {Beat::PortalChain, z_ >= fastUntil_ ? Weight(PortalChains, 0.2f) : 0},
            {Beat::Rhythm, Weight(Rhythms, 0.4f)},
            {Beat::Window, Weight(Windows, 0.4f)},
            {Beat::RisingStairs, Weight(RisingStairs, 0.4f)},
            {Beat::HighWindow, Weight(HighWindows, 0.3f)},
        };
        float total = 0;
        for (const Option& o : options) total += o.weight;
        float draw = Range(0, total);
        for (const Option& o : options) {
            if (draw < o.weight)
                return o.beat;
            draw -= o.weight;
        }
        return Beat::Single;
    }

    void Place(Beat beat) {
        switch (beat) {
            case Beat::Single:
                PlaceSingle(Pick(1, MaxHeight()), Chance(0.75f) ? 1 : Pick(2, 3),
                            d_ >= 10 && Chance(0.2f));
                break;
            case Beat::Stairs:
                PlaceStairs();
                break;
            case Beat::Cluster:
                PlaceCluster();
                break;
            case Beat::Wall:
                PlaceSingle(Pick(1, std::min(4, MaxHeight())), Pick(4, 8), false);
                break;
            case Beat::Tunnel:
                PlaceTunnel();
                break;
            case Beat::Gate:
                PlaceGate(Snap(Range(2, 4)));
                break;
            case Beat::Mobile:
                PlaceMobile();
                break;
            case Beat::Portal:
                PlacePortal();
                break;
            case Beat::Prisms:
                PlacePrisms();
                break;
            case Beat::Villain:
                PlaceVillain();
                break;
            case Beat::Gap:
                PlaceGap();
                break;
            case Beat::Pyramid:
                PlacePyramid();
                break;
            case Beat::Gauntlet:
                PlaceGauntlet();
                break;
            case Beat::GapUnderCeiling:
                PlaceGapUnderCeiling();
                break;
            case Beat::PortalChain:
                PlacePortalChain();
                break;
            case Beat::Rhythm:
                PlaceRhythm();
                break;
            case Beat::Window:
                PlaceWindow(Pick(1, std::min(4, MaxHeight())));
                break;
            case Beat::RisingStairs:
                PlaceRisingStairs();
                break;
            case Beat::HighWindow:
                PlaceHighWindow();
                break;
        }
    }

    // The Boy hovers without pals in a frenzy: nothing above him nor charging at him then.
    static bool NeedsCalm(Beat beat) {
        return beat == Beat::Tunnel || beat == Beat::Gate || beat == Beat::Villain ||
               beat == Beat::Gauntlet || beat == Beat::GapUnderCeiling || beat == Beat::Window ||
               beat == Beat::HighWindow;
    }
    static bool IsPortal(Beat beat) { return beat == Beat::Portal || beat == Beat::PortalChain; }

    // The first units: one of many ways in, then, from the ceilings on, a tall ceiling soon
    // after, so that holding the finger down all along loses.
    void LayOpening() {
        opening_ = true;
        z_ = Snap(Range(4, 9));
        std::vector<Beat> ways = {Beat::Single, Beat::Single};
        if (d_ >= 2)
            ways.insert(ways.end(), {Beat::Stairs, Beat::Cluster});
        if (Has(Pyramids))
            ways.insert(ways.end(), {Beat::Pyramid, Beat::Wall});
        if (Has(Mobiles))
            ways.push_back(Beat::Mobile);
        Place(ways[Pick(0, static_cast<int>(ways.size()) - 1)]);
        if (z_ < 20 && Chance(0.4f))
            PlaceSingle(Pick(1, std::min(3, MaxHeight())), 1, false);
        opening_ = false;
        if (!Has(Ceilings))
            return;
        if (Has(Windows) && z_ <= 20 && Chance(0.3f)) {
            opening_ = true;
            PlaceWindow(Pick(1, std::min(3, MaxHeight())));
            opening_ = false;
            return;
        }
        z_ = Snap(z_ + Range(1, 3));
        opening_ = true;
        PlaceGate(d_ < 5 ? 3 : Snap(Range(2, 5)));
        opening_ = false;
    }

    // What the ending can reach depends on what the Boy brings to it: a low ceiling before it
    // lets only a short tower in, a block just before it lifts a Boy who rides it.
    float LayEndingApproach() {
        float ending = Snap(z_ + 10);
        if (d_ < 10 || InFrenzyStretch())
            return ending;
        int way = Pick(0, 2);
        if (way == 1) {
            Approach(1);
            float length = Snap(LookAhead(z_) + 2);
            Add(ItemTypes::Ceiling, {trackX, static_cast<float>(Pick(2, 3)), z_ + length / 2},
                {trackWidth, gateThickness, length});
            return z_ + length + 1;
        }
        if (way == 2) {
            int height = Pick(2, std::min(5, MaxHeight()));
            Approach(height);
            PlaceObstacle(z_ + 1, height, 2, false);
            CountPass(true);
            return z_ + 3;
        }
        return ending;
    }

    // Signs floating where the first frenzy usually falls, for its shots.
    void LaySigns() {
        if (d_ < 8 || surePerfects_ < frenzyPerfects || !Chance(0.6f))
            return;
        int count = Pick(2, 4);
        for (int i = 0; i < count; ++i)
            Add(ItemTypes::PercentageSign,
                {trackX, static_cast<float>(Pick(3, 5)), Snap(frenzyFrom_ + 8 + 7.0f * i)},
                {1, 1, 1});
    }

    // Four perfect passes set off a frenzy, in which the Boy hovers without pals for 8 seconds:
    // no ceiling nor villain from the fourth obstacle that may give one until the frenzy
    // after the fourth that surely does is over.
    bool InFrenzyStretch() const {
        if (maybePerfects_ < frenzyPerfects)
            return false;
        if (surePerfects_ < frenzyPerfects)
            return true;
        return z_ < frenzyFrom_ +
                        frenzySeconds * level.boySpeed * speedPortalFactor * speedPortalFactor + 10;
    }
    void CountPass(bool sure) {
        ++maybePerfects_;
        if (sure && ++surePerfects_ == frenzyPerfects)
            frenzyFrom_ = z_;
    }

    void PlaceObstacle(float z, int height, float depth, bool noCap) {
        Add(ItemTypes::Obstacle, {trackX, 0, z}, {trackWidth, static_cast<float>(height), depth})
            .noCap = noCap;
        lastTop_ = static_cast<float>(height);
    }

    void PlaceSingle(int height, float depth, bool noCap) {
        Approach(height);
        PlaceObstacle(z_ + depth / 2, height, depth, noCap);
        z_ += depth;
        CountPass(true);
    }

    // Steps one unit deep and one unit apart in height, up or down.
    void PlaceStairs() {
        int steps = Pick(2, std::clamp(MaxHeight(), 2, 4));
        int low = Pick(1, std::max(1, MaxHeight() - steps + 1));
        bool up = Chance(0.7f);
        Approach(low + steps - 1);
        for (int i = 0; i < steps; ++i) {
            int height = up ? low + i : low + steps - 1 - i;
            PlaceObstacle(z_ + 0.5f, height, 1, false);
            z_ += 1;
        }
        CountPass(true);
    }

    // Obstacles close enough behind the tallest, the first, to be passed over at its height.
    void PlaceCluster() {
        int tallest = Pick(2, MaxHeight() < 2 ? 2 : MaxHeight());
        int count = Pick(2, d_ < 30 ? 3 : 4);
        Approach(tallest);
        float front = z_;
        PlaceObstacle(z_ + 0.5f, tallest, 1, false);
        z_ += 1;
        for (int i = 1; i < count && z_ + 1 <= front + clusterReach; ++i) {
            z_ += Chance(0.5f) ? 0 : 0.5f;
            PlaceObstacle(z_ + 0.5f, Pick(1, tallest), 1, d_ >= 10 && Chance(0.3f));
            z_ += 1;
        }
        lastTop_ = static_cast<float>(tallest);
        CountPass(true);
    }

    // A ceiling over a stretch with obstacles that fit under it, often exactly.
    void PlaceTunnel() {
        int room = Pick(2, std::min(5, MaxHeight() + 1));
        float length = Snap(Range(10, 14 + d_ / 3));
        Approach(room - 1);
        float start = z_;
        Add(ItemTypes::Ceiling, {trackX, static_cast<float>(room), start + length / 2},
            {trackWidth, tunnelThickness, length});
        // Later corridors hide prisms behind their blocks, for a Boy who rides the tops.
        bool prisms = Has(PrismCorridors) && (Teaches(PrismCorridors) || Chance(0.3f));
        float z = start + 3;
        while (z + 2 < start + length) {
            int height = Chance(0.6f) ? room - 1 : Pick(1, room - 1);
            PlaceObstacle(z + 0.5f, height, 1, false);
            CountPass(true);
            if (prisms && height >= 2)
                Add(ItemTypes::PrismEnemy, {trackX, 0, z + 2}, {1, 1, 1});
            z = Snap(z + 1 + std::max(4.0f, FallRun(z) + BuildRun(room - 1, z)));
        }
        z_ = start + length;
        // A tower taller than the roof cannot be started until it ends.
        z_ += 2;
    }

    // A short, tall ceiling, sometimes over an obstacle that just fits.
    void PlaceGate(float bottom) {
        float length = Snap(Range(3, 6));
        // The block leaves room above the Boy: a window that only a perfect tower fits comes later.
        int fits = static_cast<int>(std::floor(bottom - 1.5f));
        bool withBlock = fits >= 1 && Chance(0.5f);
        Approach(withBlock ? fits : 1);
        KeepClearAfter(z_);
        Add(ItemTypes::Ceiling, {trackX, bottom, z_ + length / 2},
            {trackWidth, gateThickness, length});
        if (withBlock) {
            PlaceObstacle(z_ + length / 2, fits, 1, false);
            CountPass(true);
        }
        z_ += length + 2;
    }

    // Rises or sinks by its disposition as the Boy comes within 10 units.
    void PlaceMobile() {
        int height = Pick(1, std::min(4, MaxHeight()));
        // A rising block shows above the floor before it rises.
        if (Chance(0.6f))
            height = std::max(2, height);
        int move = height > 1 ? Pick(1, std::min(2, height - 1)) : 0;
        if (move > 0 && !Chance(0.6f))
            move = -move;
        Approach(height);
        PlaceMobileAt(z_ + 0.5f, height, move, d_ >= 10 && Chance(0.2f));
        z_ += 1;
        CountPass(false);
    }

    // A rising block starts sunk by its disposition and rises out of the floor into the path; a
    // sinking one stands at its height and sinks.
    void PlaceMobileAt(float z, int height, int move, bool noCap) {
        float sunk = move > 0 ? -static_cast<float>(move) : 0;
        auto& item = Add(ItemTypes::MobileObstacle, {trackX, sunk, z},
                         {trackWidth, static_cast<float>(height), 1});
        item.disposition = static_cast<float>(move);
        item.noCap = noCap;
        lastTop_ = static_cast<float>(height);
    }

    // Up one step at a time, then down again.
    void PlacePyramid() {
        int top = Pick(2, std::clamp(MaxHeight(), 2, 4));
        Approach(top);
        for (int height = 1; height <= top; ++height) {
            PlaceObstacle(z_ + 0.5f, height, 1, false);
            z_ += 1;
        }
        for (int height = top - 1; height >= 1; --height) {
            PlaceObstacle(z_ + 0.5f, height, 1, false);
            z_ += 1;
        }
        lastTop_ = static_cast<float>(top);
        CountPass(true);
    }

    // Villains one after another, each charging as the last one is done with.
    void PlaceGauntlet() {
        int count = Pick(3, d_ > 45 ? 4 : 3);
        for (int i = 0; i < count; ++i) PlaceVillain(i > 0);
    }

    // A floor gap with a ceiling over it: the tower that bridges it must stay under the roof.
    void PlaceGapUnderCeiling() {
        int room = Pick(3, 4);
        z_ = Snap(z_ + std::max(Spacing(), FallRun(z_) + 5));
        lastTop_ = 0;
        float gapLength = Snap(Range(2.5f, 3.5f));
        float from = z_ - 3, to = z_ + gapLength + 3;
        Add(ItemTypes::Ceiling, {trackX, static_cast<float>(room), (from + to) / 2},
            {trackWidth, tunnelThickness, to - from});
        gaps_.push_back({z_, z_ + gapLength});
        z_ = to + 2;
        KeepClearAfter(from);
    }

    // Two speed portals back to back, then a row of low blocks at the doubled speed: perfects
    // come quickly, and with them a frenzy.
    void PlacePortalChain() {
        z_ = Snap(z_ + Spacing() / 2);
        for (int i = 0; i < 2; ++i) {
            Add(ItemTypes::SpeedPortal, {trackX, 0, z_}, {1, 1, 1});
            z_ += Snap(Range(3, 5));
        }
        fastFactor_ = speedPortalFactor * speedPortalFactor;
        fastUntil_ = z_ + speedModeSeconds * level.boySpeed * fastFactor_;
        int blocks = Pick(4, 5);
        for (int i = 0; i < blocks && z_ < fastUntil_ - 10; ++i) PlaceSingle(Pick(1, 2), 1, false);
    }

    // Blocks that rise and sink in turn, one after another.
    void PlaceRhythm() {
        int blocks = Pick(3, 5);
        bool rising = Chance(0.5f);
        for (int i = 0; i < blocks; ++i, rising = !rising) {
            int height = Pick(2, std::max(2, std::min(4, MaxHeight())));
            int move = rising ? Pick(1, std::min(2, height - 1)) : -Pick(1, height - 1);
            Approach(height);
            PlaceMobileAt(z_ + 0.5f, height, move, false);
            z_ += 1;
            CountPass(false);
        }
    }

    // A tall ceiling over a block with the Boy's height between them: only a tower exactly as
    // tall as the block goes through.
    void PlaceWindow(int height) {
        Approach(height);
        float depth = Snap(Range(1.5f, 3));
        float front = z_ - 1;
        Add(ItemTypes::Ceiling, {trackX, static_cast<float>(height + 1), front + (depth + 1) / 2},
            {trackWidth, gateThickness, depth + 1});
        PlaceObstacle(z_ + depth / 2, height, depth, false);
        z_ += depth + 2;
        CountPass(true);
        KeepClearAfter(front);
    }

    // A window as high as the tallest towers: five pals or more, exactly.
    void PlaceHighWindow() { PlaceWindow(Pick(5, std::max(5, MaxHeight()))); }

    // A staircase of blocks that lie sunk and rise into their steps as the Boy comes.
    void PlaceRisingStairs() {
        int steps = Pick(2, 3);
        int low = Pick(2, std::max(2, std::min(5, MaxHeight()) - steps + 1));
        Approach(low + steps - 1);
        for (int i = 0; i < steps; ++i) {
            PlaceMobileAt(z_ + 0.5f, low + i, Pick(1, std::min(2, low + i - 1)), false);
            z_ += 1;
        }
        CountPass(false);
    }

    void PlacePortal() {
        z_ = Snap(z_ + Spacing() / 2);
        Add(ItemTypes::SpeedPortal, {trackX, 0, z_}, {1, 1, 1});
        fastFactor_ = speedPortalFactor;
        fastUntil_ = z_ + speedModeSeconds * level.boySpeed * speedPortalFactor;
        z_ += 1;
    }

    // Prisms burst the pal that touches them, and then the Boy, who drops onto them: they lie
    // just behind an obstacle, where a Boy riding its top clears them before he falls.
    void PlacePrisms() {
        int height = Pick(2, std::max(2, MaxHeight()));
        PlaceSingle(height, 1, false);
        int count = height >= 3 ? Pick(1, 2) : 1;
        for (int i = 0; i < count; ++i)
            Add(ItemTypes::PrismEnemy, {trackX, 0, z_ + 1 + 1.5f * i}, {1, 1, 1});
        z_ += 1.5f * count;
    }

    // Waits on the floor and charges at the Boy once he is `boyDistance` away.
    void PlaceVillain(bool close = false) {
        float distance = Snap(Range(8, 12));
        float run = FallRun(z_) + distance + 4;
        z_ = Snap(z_ + (close ? run : std::max(Spacing(), run)));
        auto& item = Add(ItemTypes::Villain, {trackX, 0, z_}, {1, 1, 1});
        item.transform.yRotation = 180;
        item.speed = std::round(std::min(20.0f, 8 + d_ / 6 + Range(0, 3)));
        item.boyDistance = distance;
        z_ += 1;
        lastTop_ = 2;
    }

    void PlaceGap(float length = 0) {
        z_ = Snap(z_ + std::max(Spacing(), FallRun(z_) + 5));
        lastTop_ = 0;
        if (length <= 0)
            length = Snap(Range(2.5f, std::min(6.0f, 3 + d_ / 20)));
        gaps_.push_back({z_, z_ + length});
        z_ += length + 3;
    }

    struct Span {
        float from, to;
    };

    // Floor pieces from the start to the ending, leaving out the gaps; the ending brings its own.
    void LayFloors(float ending) {
        float from = trackStart;
        auto layTo = [&](float to) {
            while (from < to) {
                float piece = std::min(longestFloor, to - from);
                Add(ItemTypes::Floor, {trackX, 0, from + piece / 2}, {trackWidth, 1, piece});
                from += piece;
            }
        };
        for (const Span& gap : gaps_) {
            layTo(gap.from);
            from = gap.to;
        }
        layTo(ending);
    }

    // One about every 150 units, where nothing else stands.
    void LayCheckPoints(float ending) {
        for (float z = 150; z < ending - 60; z += 150) {
            float at = Snap(z);
            while (Occupied(at) && at < z + 40) at += 0.5f;
            if (!Occupied(at))
                Add(ItemTypes::CheckPoint, {trackX, checkPointY, at}, {1, 1, 1});
        }
    }

    bool Occupied(float z) const {
        for (const SerializableLevelItem& item : level.items) {
            if (item.itemType == ItemTypes::Floor)
                continue;
            float half = item.transform.zScale / 2 + 2;
            if (std::abs(item.transform.z - z) < half)
                return true;
        }
        for (const Span& gap : gaps_)
            if (z > gap.from - 2 && z < gap.to + 2)
                return true;
        return false;
    }

    std::mt19937_64 rng_;
    float d_;
    float z_ = 0;
    float fastUntil_ = 0;
    float fastFactor_ = speedPortalFactor;
    float clearFrom_ = 0;
    bool opening_ = false;
    float lastTop_ = 0;
    int shown_ = 0;
    int beatsSinceShown_ = 0;
    int maybePerfects_ = 0;
    int surePerfects_ = 0;
    float frenzyFrom_ = 0;
    std::vector<Span> gaps_;
};

}  // namespace

LevelData LevelGenerator::Generate(std::uint64_t seed, float difficulty, int number) {
    Draft draft(seed, std::clamp(difficulty, minDifficulty, maxDifficulty));
    draft.Lay();
    draft.level.number = number;
    return draft.level;
}
