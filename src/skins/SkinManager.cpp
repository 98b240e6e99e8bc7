#include "skins/SkinManager.h"

#include <charconv>
#include <limits>

#include "platform/Log.h"

namespace {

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

struct ObstacleSkinRow {
    int id;
    const char* name;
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

template <class Map>
int FirstUnacquired(const Map& skins) {
    for (const auto& [id, skin] : skins)
        if (!skin.locked && !skin.acquired)
            return id;
    return -1;
}

}  // namespace

Color SkinManager::HexToColor(std::string_view hex) {
    constexpr Color unparsed{0, 0, 0, 0};
    if (hex.size() != 7 || hex[0] != '#')
        return unparsed;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        const char* first = hex.data() + 1 + 2 * i;
        unsigned byte = 0;
        auto [end, error] = std::from_chars(first, first + 2, byte, 16);
        if (error != std::errc{} || end != first + 2)
            return unparsed;
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], 1};
}

template <class Map>
auto* SkinManager::Find(Map& skins, std::string_view kind, int id) const {
    auto found = skins.find(id);
    if (found != skins.end())
        return &found->second;
    std::string key = std::string(kind) + " " + std::to_string(id);
    if (reportedIds_.insert(key).second)
        Log::Warning("No " + key + " skin in the catalogue: the id is ignored");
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
    for (const BoySkinRow& row : rows)
        boySkins[row.id] = BoySkin{row.id,   row.palColor, row.priceTag, row.canBeGotByRewardedAd,
                                   row.name, row.acquired, row.locked,   row.levelToUnlock};
    currentBoySkin = &boySkins.begin()->second;
}

void SkinManager::InitObstacleSkins() {
    // clang-format off
    const ObstacleSkinRow rows[] = {
        // id name       price rewarded acquired locked level
        {0, "Blue",        0, false, true,  false, -1},
        {1, "Nature",      0, true,  false, false, -1},
        {2, "Green",     750, true,  false, false, -1},
        {3, "Reddish",  1500, false, false, false, -1},
        {4, "Fuchsia",  3500, true,  false, false, -1},
        {5, "Ice",         0, true,  false, true,  13},
        {6, "Metal",       0, true,  false, true,  17},
        {7, "Neon",     6000, false, false, false, -1},
        {8, "Snow",        0, true,  false, true,  27},
    };
    // clang-format on
    obstacleSkins.clear();
    for (const ObstacleSkinRow& row : rows)
        obstacleSkins[row.id] =
            ObstacleSkin{row.id,       row.priceTag, row.canBeGotByRewardedAd, row.name,
                         row.acquired, row.locked,   row.levelToUnlock};
    currentObstacleSkin = &obstacleSkins.begin()->second;
}

void SkinManager::SetCurrentBoySkin(int id) {
    if (BoySkin* skin = Find(boySkins, "Boy", id))
        currentBoySkin = skin;
}

void SkinManager::SetCurrentObstacleSkin(int id) {
    ObstacleSkin* skin = Find(obstacleSkins, "obstacle", id);
    if (!skin)
        return;
    currentObstacleSkin = skin;
    Log::Info("Current onstacle skin is:" + skin->name);
}

Color SkinManager::GetCurrentPalColor() const {
    return currentBoySkin->palColor;
}

int SkinManager::GetBoySkinPrice(int id) const {
    const BoySkin* skin = Find(boySkins, "Boy", id);
    return skin ? skin->priceTag : unbuyable;
}

int SkinManager::GetObstacleSkinPrice(int id) const {
    const ObstacleSkin* skin = Find(obstacleSkins, "obstacle", id);
    return skin ? skin->priceTag : unbuyable;
}

void SkinManager::SetAcquiredBoySkins(const std::vector<int>& skinList) {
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
    if (BoySkin* skin = Find(boySkins, "Boy", id))
        skin->acquired = true;
}

void SkinManager::AddUnlockedBoySkin(int id) {
    if (BoySkin* skin = Find(boySkins, "Boy", id))
        skin->locked = false;
}

void SkinManager::AddAcquiredObstacleSkin(int id) {
    if (ObstacleSkin* skin = Find(obstacleSkins, "obstacle", id))
        skin->acquired = true;
}

void SkinManager::AddUnlockedObstacleSkin(int id) {
    if (ObstacleSkin* skin = Find(obstacleSkins, "obstacle", id))
        skin->locked = false;
}

int SkinManager::AnyUnacquiredBoySkin() const {
    return FirstUnacquired(boySkins);
}

int SkinManager::AnyUnacquiredObstacleSkin() const {
    return FirstUnacquired(obstacleSkins);
}

int SkinManager::AnyBoySkinToUnlock(int) {
    return -1;
}

int SkinManager::AnyObstacleSkinToUnlock(int) {
    return -1;
}

void SkinManager::StageSkin(int) {}

void SkinManager::StageObstacleSkin(int) {}
