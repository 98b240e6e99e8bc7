/*
 * Builds both skin catalogues from literal rows, then answers price, ownership and unlock
 * questions from the resulting maps. Ids handed in pass through Find, which warns about an unknown
 * one and leaves the fallback to its caller: skin 0 when wearing, an unreachable price, or doing
 * nothing. The current-skin pointers point into the maps, so a catalogue must be initialised
 * before a skin is worn or the current one is read. Wearing changes the playing models and shared
 * materials, while staging touches only the unlock screen's models.
 */
#include "skins/SkinManager.h"

#include <charconv>
#include <limits>

#include "flow/GameManager.h"
#include "platform/Log.h"
#include "services/AnalyticsManager.h"
#include "skins/SkinAnimator.h"

namespace {

// A row of the Boy catalogue. It has no material column because the id doubles as the index into
// boyMaterials.
struct BoySkinRow {
    int id;
    const char* name;
    Color palColor;
    int priceTag;
    bool canBeGotByRewardedAd;
    bool acquired;
    bool locked;
    int levelToUnlock;
};

// A row of the obstacle catalogue. One materialIndex picks both the cap and the body material, and
// it may differ from the id.
struct ObstacleSkinRow {
    int id;
    const char* name;
    size_t materialIndex;
    int priceTag;
    bool canBeGotByRewardedAd;
    bool acquired;
    bool locked;
    int levelToUnlock;
};

const Color red{1, 0, 0, 1};
const Color yellow{1, 0.92156863f, 0.015686275f, 1};

// A price no balance reaches, for an id in no catalogue: such a skin can never be bought.
constexpr int unbuyable = std::numeric_limits<int>::max();

// These two are the endings of Find's warning, telling the reader of the log what happens in place
// of the failed lookup.
constexpr char ignored[] = "the id is ignored";
constexpr char wearsFirst[] = "skin 0 is worn instead";

// An index past the end gives a default material without details, so a short material list never
// stops a catalogue from being built.
SkinMaterial Entry(const std::vector<SkinMaterial>& materials, size_t index) {
    return index < materials.size() ? materials[index] : SkinMaterial{};
}

// The columns both catalogues share.
template <class Skin, class Row>
void FillFromRow(Skin& skin, const Row& row) {
    skin.id = row.id;
    skin.priceTag = row.priceTag;
    skin.canBeGotByRewardedAd = row.canBeGotByRewardedAd;
    skin.name = row.name;
    skin.acquired = row.acquired;
    skin.locked = row.locked;
    skin.levelToUnlock = row.levelToUnlock;
}

// The map iterates in ascending id order, so the lowest matching id wins. Either fresh catalogue
// gives 1: skin 0 is already acquired and skin 1 is neither locked nor acquired.
template <class Map>
int FirstUnacquired(const Map& skins) {
    for (const auto& [id, skin] : skins)
        if (!skin.locked && !skin.acquired)
            return id;
    return -1;
}

// The level must match exactly: in the fresh Boy catalogue level 9 gives id 6, and level 10 gives
// -1 although skin 6 is still locked. Rows with level -1 start unlocked and so are never found
// here.
template <class Map>
int FirstToUnlockAt(const Map& skins, int level) {
    for (const auto& [id, skin] : skins)
        if (skin.locked && !skin.acquired && skin.levelToUnlock == level)
            return id;
    return -1;
}

// The scene's models are optional; one that is not set is skipped.
void WearIfSet(const Ref<SkinLook>& look, const SkinMaterial& material) {
    if (look)
        look->Wear(material);
}

}  // namespace

Color SkinManager::HexToColor(std::string_view hex) {
    constexpr Color unparsed{0, 0, 0, 0};
    if (hex.size() != 7 || hex[0] != '#')
        return unparsed;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        // Channel i occupies the two digits from position 1 + 2 * i. For "#6685ff" these are 66,
        // 85 and ff, which is 102, 133 and 255, or about 0.4, 0.52 and 1 after the division.
        const char* first = hex.data() + 1 + 2 * i;
        unsigned byte = 0;
        auto [end, error] = std::from_chars(first, first + 2, byte, 16);
        // from_chars succeeds on a valid prefix, so "1g" would yield 1 without an error. Requiring
        // the end to be reached rejects such half-parsed pairs.
        if (error != std::errc{} || end != first + 2)
            return unparsed;
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], 1};
}

// Works on const and mutable maps alike, so the result is a pointer to a const skin in the price
// getters and to a mutable one in the methods that grant skins.
template <class Map>
auto* SkinManager::Find(Map& skins, std::string_view kind, int id, std::string_view instead) const {
    auto found = skins.find(id);
    if (found != skins.end())
        return &found->second;
    std::string line = "No " + std::string(kind) + " skin " + std::to_string(id) +
                       " in the catalogue: " + std::string(instead);
    // The whole line is the key, so an id is reported separately for each kind and each
    // consequence, but repeats of the same line stay quiet. The set is mutable because const
    // getters report too.
    if (reportedIds_.insert(line).second)
        Log::Warning(line);
    // The cast gives both return statements the same type, which the deduced return type requires.
    return static_cast<decltype(&found->second)>(nullptr);
}

void SkinManager::OnCreate() {
    InitBoySkins();
    InitObstacleSkins();
}

void SkinManager::InitBoySkins() {
    // clang-format off
    const BoySkinRow rows[] = {
        // id  name       palColor                 price rewarded acquired locked level
        {0,  "Boy",     HexToColor("#6685ff"),    0, false, true,  false, -1},
        {1,  "Bug",     red,                       0, true,  false, false, -1},
        {2,  "Mammal",  HexToColor("#ffe6ce"),    0, true,  false, false, -1},
        {3,  "Frankie", HexToColor("#51ba3e"),    0, true,  false, false, -1},
        {4,  "Chica",   HexToColor("#f998a9"),    0, true,  false, false, -1},
        {5,  "Ninja",   HexToColor("#616161"), 2500, false, false, false, -1},
        {6,  "Jacko",   HexToColor("#ff9d60"),    0, true,  false, true,   9},
        {7,  "Charlie", HexToColor("#a9a376"), 1500, false, false, true,  12},
        {8,  "Mini",    yellow,                 3000, false, false, true,  15},
        {9,  "Meme",    HexToColor("#84563c"),    0, true,  false, true,  16},
        {10, "Santa",   HexToColor("#ffffff"),    0, true,  false, true,  25},
        {11, "Vamp",    HexToColor("#ff0000"),    0, true,  false, true,  35},
    };
    // clang-format on
    boySkins.clear();
    for (const BoySkinRow& row : rows) {
        // Indexing creates the entry. Map entries keep their address while others are added, so
        // pointers to them hold until the catalogue is cleared.
        BoySkin& skin = boySkins[row.id];
        FillFromRow(skin, row);
        skin.boyMaterial = Entry(boyMaterials, static_cast<size_t>(row.id));
        skin.palColor = row.palColor;
    }
    // The first entry has the lowest id, skin 0. The pointer must be set again on every rebuild,
    // since clearing the map destroyed the skin it pointed to. A rebuild also resets all acquired
    // and locked flags to the rows' values.
    currentBoySkin = &boySkins.begin()->second;
}

void SkinManager::InitObstacleSkins() {
    // Blue and Reddish swap their materials: Blue wears material 3, Reddish material 0.
    // clang-format off
    const ObstacleSkinRow rows[] = {
        // id name    material price rewarded acquired locked level
        {0, "Blue",     3,    0, false, true,  false, -1},
        {1, "Nature",   1,    0, true,  false, false, -1},
        {2, "Green",    2,  750, true,  false, false, -1},
        {3, "Reddish",  0, 1500, false, false, false, -1},
        {4, "Fuchsia",  4, 3500, true,  false, false, -1},
        {5, "Ice",      5,    0, true,  false, true,  13},
        {6, "Metal",    6,    0, true,  false, true,  17},
        {7, "Neon",     7, 6000, false, false, false, -1},
        {8, "Snow",     8,    0, true,  false, true,  27},
    };
    // clang-format on
    obstacleSkins.clear();
    for (const ObstacleSkinRow& row : rows) {
        ObstacleSkin& skin = obstacleSkins[row.id];
        FillFromRow(skin, row);
        skin.obstacleCapMaterial = Entry(obstacleCapMaterials, row.materialIndex);
        skin.obstacleBodyMaterial = Entry(obstacleBodyMaterials, row.materialIndex);
    }
    // As with the Boy skins, this replaces a pointer that the clear above left without a target.
    currentObstacleSkin = &obstacleSkins.begin()->second;
}

const DanceAnimation* SkinManager::GetSkinAnimatorController() const {
    if (boyDanceAnimatorControllers.empty())
        return nullptr;
    // Dance 0 serves when there is no game manager or analytics manager to ask, and also when the
    // index received is out of range.
    int idx = 0;
    if (GameManager::instance && GameManager::instance->analyticsManager)
        idx = GameManager::instance->analyticsManager->GetSkinAnimationIdx();
    // The remote value is checked where it is read; an index past the dances is never indexed.
    if (idx < 0 || static_cast<size_t>(idx) >= boyDanceAnimatorControllers.size())
        idx = 0;
    // The result points into the vector, so the vector must not be resized or replaced while an
    // animator still plays the dance.
    return &boyDanceAnimatorControllers[static_cast<size_t>(idx)];
}

// Neither acquired nor locked is checked here; whether the player may wear the skin is for the
// caller to decide. Both models are dressed so that the intro and the game show the same Boy.
void SkinManager::SetCurrentBoySkin(int id) {
    const BoySkin* skin = Find(boySkins, "Boy", id, wearsFirst);
    currentBoySkin = skin ? skin : &boySkins.begin()->second;
    WearIfSet(boy, currentBoySkin->boyMaterial);
    WearIfSet(introBoy, currentBoySkin->boyMaterial);
}

void SkinManager::SetCurrentObstacleSkin(int id) {
    const ObstacleSkin* skin = Find(obstacleSkins, "obstacle", id, wearsFirst);
    currentObstacleSkin = skin ? skin : &obstacleSkins.begin()->second;
    Log::Info("Current onstacle skin is:" + currentObstacleSkin->name);
    // The properties are copied into the existing shared material instead of replacing the
    // pointer, so obstacles bound to it keep their binding.
    if (obstacleCapMaterialRef)
        obstacleCapMaterialRef->CopyPropertiesFromMaterial(
            currentObstacleSkin->obstacleCapMaterial);
    if (obstacleBodyMaterialRef)
        obstacleBodyMaterialRef->CopyPropertiesFromMaterial(
            currentObstacleSkin->obstacleBodyMaterial);
}

Color SkinManager::GetCurrentPalColor() const {
    // Needs InitBoySkins to have run, as the pointer is null before that.
    return currentBoySkin->palColor;
}

int SkinManager::GetBoySkinPrice(int id) const {
    const BoySkin* skin = Find(boySkins, "Boy", id, ignored);
    // An unknown id must not look free, so it costs the largest int instead of 0.
    return skin ? skin->priceTag : unbuyable;
}

int SkinManager::GetObstacleSkinPrice(int id) const {
    const ObstacleSkin* skin = Find(obstacleSkins, "obstacle", id, ignored);
    return skin ? skin->priceTag : unbuyable;
}

void SkinManager::SetAcquiredBoySkins(const std::vector<int>& skinList) {
    // Ids are applied one by one: an unknown id is skipped with a warning and the rest of the list
    // still counts.
    for (int id : skinList) AddAcquiredBoySkin(id);
}

void SkinManager::SetUnlockedBoySkins(const std::vector<int>& skinList) {
    for (int id : skinList) AddUnlockedBoySkin(id);
}

void SkinManager::SetAcquiredObstacleSkins(const std::vector<int>& skinList) {
    for (int id : skinList) AddAcquiredObstacleSkin(id);
}

void SkinManager::SetUnlockedObstacleSkins(const std::vector<int>& skinList) {
    for (int id : skinList) AddUnlockedObstacleSkin(id);
}

void SkinManager::AddAcquiredBoySkin(int id) {
    if (BoySkin* skin = Find(boySkins, "Boy", id, ignored))
        skin->acquired = true;
}

// Unlocking leaves acquired alone, so the skin then becomes a candidate for AnyUnacquiredBoySkin
// unless it is already owned.
void SkinManager::AddUnlockedBoySkin(int id) {
    if (BoySkin* skin = Find(boySkins, "Boy", id, ignored))
        skin->locked = false;
}

void SkinManager::AddAcquiredObstacleSkin(int id) {
    if (ObstacleSkin* skin = Find(obstacleSkins, "obstacle", id, ignored))
        skin->acquired = true;
}

void SkinManager::AddUnlockedObstacleSkin(int id) {
    if (ObstacleSkin* skin = Find(obstacleSkins, "obstacle", id, ignored))
        skin->locked = false;
}

int SkinManager::AnyUnacquiredBoySkin() const {
    return FirstUnacquired(boySkins);
}

int SkinManager::AnyUnacquiredObstacleSkin() const {
    return FirstUnacquired(obstacleSkins);
}

// Finding a skin stages it but does not unlock it. Until AddUnlockedBoySkin or AddAcquiredBoySkin
// is called for the id, the same level gives the same skin again.
int SkinManager::AnyBoySkinToUnlock(int level) {
    int id = FirstToUnlockAt(boySkins, level);
    if (id != -1)
        StageSkin(id);
    return id;
}

// Works like the Boy version; in the fresh catalogue level 13 stages and returns id 5.
int SkinManager::AnyObstacleSkinToUnlock(int level) {
    int id = FirstToUnlockAt(obstacleSkins, level);
    if (id != -1)
        StageObstacleSkin(id);
    return id;
}

void SkinManager::StageSkin(int id) {
    const BoySkin* skin = Find(boySkins, "Boy", id, ignored);
    if (!skin || !skinUnlockBoy)
        return;
    // The old dance is stopped before the transform is reset, so it cannot move the model again,
    // and the new dance is set only afterwards so that it starts from the reset pose.
    auto* animator = skinUnlockBoy->GetComponent<SkinAnimator>();
    if (animator)
        animator->StopPlayback();
    Transform& model = skinUnlockBoy->transform();
    model.SetLocalPosition(Math::Zero);
    model.SetLocalRotation(Math::Identity);
    model.SetLocalScale(Math::One);
    if (animator)
        animator->SetController(GetSkinAnimatorController());
    skinUnlockBoy->Wear(skin->boyMaterial);
}

void SkinManager::StageObstacleSkin(int id) {
    const ObstacleSkin* skin = Find(obstacleSkins, "obstacle", id, ignored);
    if (!skin)
        return;
    // Cap and body are separate models, so either can be absent without keeping the other from
    // being dressed.
    WearIfSet(skinUnlockObstacleCap, skin->obstacleCapMaterial);
    WearIfSet(skinUnlockObstacleBody, skin->obstacleBodyMaterial);
}
