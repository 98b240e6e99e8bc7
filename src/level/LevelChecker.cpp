/*
 * Check reads the text through LevelFileReader and stops with a single error if no level comes
 * out. Otherwise it parses the same text a second time into a tree, because the reader drops
 * unknown keys without a word, and then runs its checks in a fixed order over the tree, the
 * reader's warnings and the built LevelData. They report into one Findings list, which looks up
 * item types in that LevelData and keeps the order of the calls. The set nonFinitePaths links the
 * first two steps, so the key check has to run before the reader's warnings are added.
 */
#include "level/LevelChecker.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "level/ItemTypes.h"
#include "level/LevelFields.h"
#include "level/LevelFileReader.h"
#include "level/LevelPlayChecks.h"

namespace {

using Json = nlohmann::json;
using Severity = LevelFinding::Severity;

// Farther than this from the track's centre line (x = 1.5) an item is beside the track.
constexpr float trackCentreX = 1.5f;
constexpr float sidewaysReach = 5;

constexpr auto Number = &LevelFinding::Number;

// Holds a bare pointer to the level, so the LevelData must outlive it; Check keeps both as locals.
class Findings {
public:
    explicit Findings(const LevelData* level) : level_(level) {}

    // The item type is copied from the level at this index; it stays empty when the finding is
    // about the whole level, no level was read or the index is out of range.
    void Add(Severity severity, std::optional<std::size_t> item, std::string message) {
        std::string type =
            item && level_ && *item < level_->items.size() ? level_->items[*item].itemType : "";
        findings_.push_back({severity, item, std::move(type), std::move(message)});
    }

    // Moves the list out, so it is called once, after the last Add.
    std::vector<LevelFinding> Take() { return std::move(findings_); }

private:
    const LevelData* level_;
    std::vector<LevelFinding> findings_;
};

template <class Record, std::size_t count>
bool IsKnown(const std::array<LevelFields::Field<Record>, count>& fields, const std::string& key) {
    return std::any_of(fields.begin(), fields.end(),
                       [&](const auto& field) { return key == field.key; });
}

// The member pointer's type in the table tells a float field from the rest; a number too large for
// an int field is left to the reader's warning.
template <class Record, std::size_t count>
bool IsFloatField(const std::array<LevelFields::Field<Record>, count>& fields,
                  const std::string& key) {
    return std::any_of(fields.begin(), fields.end(), [&](const auto& field) {
        return key == field.key && std::holds_alternative<float Record::*>(field.member);
    });
}

// A number past FLT_MAX, which a float field cannot hold as a finite value.
bool IsNonFinite(const Json& value) {
    // 1e39 fits a double but not a float and is caught here. The negated <= makes NaN count too.
    // Numbers stored as 64-bit integers are skipped, since they lie far below FLT_MAX.
    return value.is_number_float() && !(std::abs(value.get<double>()) <= FLT_MAX);
}

// Walks one record's keys against its field table. Non-finite numbers are reported here, so
// the reader's warning for the same place (kept in `nonFinitePaths`, as the reader names it) is
// left out.
template <class Record, std::size_t count>
void CheckKeys(const Json& object, const std::array<LevelFields::Field<Record>, count>& fields,
               const std::set<std::string>& nested, const std::string& path,
               std::optional<std::size_t> item, Findings& findings,
               std::set<std::string>& nonFinitePaths) {
    for (const auto& [key, value] : object.items()) {
        std::string place = path.empty() ? key : path + "." + key;
        // Nested records such as "transform" are not in the field table, so they come in through
        // `nested` and would otherwise be called unknown.
        if (!IsKnown(fields, key) && !nested.contains(key))
            findings.Add(Severity::Warning, item,
                         "unknown key \"" + place + "\"; the game ignores it");
        else if (IsFloatField(fields, key) && IsNonFinite(value)) {
            findings.Add(Severity::Error, item, place + " is not a finite number");
            // `place` lacks the item part because the finding carries the index; it is put back
            // here to match the reader's text, as in items[3].transform.x.
            nonFinitePaths.insert(item ? "items[" + std::to_string(*item) + "]." + place : place);
        }
    }
}

// Needs a root the reader has accepted: "items" is then an array, and each item and transform an
// object, so the lookups run without type checks.
void CheckAllKeys(const Json& root, Findings& findings, std::set<std::string>& nonFinitePaths) {
    CheckKeys(root, LevelFields::level, {LevelFields::itemsKey}, "", std::nullopt, findings,
              nonFinitePaths);
    auto items = root.find(LevelFields::itemsKey);
    if (items == root.end())
        return;
    for (std::size_t index = 0; index < items->size(); ++index) {
        const Json& item = (*items)[index];
        CheckKeys(item, LevelFields::item, {LevelFields::transformKey}, "", index, findings,
                  nonFinitePaths);
        auto transform = item.find(LevelFields::transformKey);
        if (transform != item.end())
            CheckKeys(*transform, LevelFields::transform, {}, LevelFields::transformKey, index,
                      findings, nonFinitePaths);
    }
}

// The reader names places as "items[3].transform.x: ..."; the item part becomes the index.
void AddReaderWarnings(const std::vector<std::string>& warnings,
                       const std::set<std::string>& nonFinitePaths, Findings& findings) {
    static const std::regex itemPlace(R"(^items\[(\d+)\]\.(.*)$)");
    for (const std::string& warning : warnings) {
        std::smatch match;
        std::optional<std::size_t> item;
        std::string message = warning;
        if (std::regex_match(warning, match, itemPlace)) {
            item = std::stoul(match[1].str());
            message = match[2].str();
        }
        // The reader's text up to its first colon is the path, as in items[3].speed, the form
        // CheckKeys stored.
        if (!nonFinitePaths.contains(warning.substr(0, warning.find(':'))))
            findings.Add(Severity::Warning, item, message);
    }
}

void CheckItem(const SerializableLevelItem& item, std::size_t index, Findings& findings) {
    if (item.itemType.empty())
        findings.Add(Severity::Error, index, "names no itemType; the game leaves it out");
    else if (std::find(ItemTypes::all.begin(), ItemTypes::all.end(), item.itemType) ==
             ItemTypes::all.end())
        findings.Add(Severity::Error, index, "unknown itemType; the game leaves it out");
    const SerializableTransform& t = item.transform;
    const std::array<std::pair<const char*, float>, 3> scales = {
        {{"xScale", t.xScale}, {"yScale", t.yScale}, {"zScale", t.zScale}}};
    for (const auto& [key, scale] : scales)
        if (scale <= 0)
            findings.Add(Severity::Error, index,
                         std::string("transform.") + key + " is " + Number(scale) +
                             "; scales must be above 0");
    // Exactly 5 off is still accepted, so x from -3.5 to 6.5 passes.
    if (std::abs(t.x - trackCentreX) > sidewaysReach)
        findings.Add(Severity::Warning, index,
                     "transform.x is " + Number(t.x) + ", off the track sideways");
}

struct Box {
    float min[3];
    float max[3];
};

// An Obstacle's origin is the centre of its bottom face.
Box ObstacleBox(const SerializableTransform& t) {
    // abs and min/max keep the box's min at or below its max for negative scales, which CheckItem
    // reports but which still arrive here: y 2 with yScale -3 spans -1 to 2.
    float halfX = std::abs(t.xScale) / 2;
    float halfZ = std::abs(t.zScale) / 2;
    return {{t.x - halfX, std::min(t.y, t.y + t.yScale), t.z - halfZ},
            {t.x + halfX, std::max(t.y, t.y + t.yScale), t.z + halfZ}};
}

// Boxes that only touch share no volume: a staircase of obstacles is fine.
bool Intersect(const Box& a, const Box& b) {
    for (int axis = 0; axis < 3; ++axis)
        if (a.min[axis] >= b.max[axis] || b.min[axis] >= a.max[axis])
            return false;
    return true;
}

bool IsSquare(const SerializableTransform& t) {
    // The comparison is exact, so a yRotation of 360 also keeps an obstacle out of the overlap
    // test.
    return t.xRotation == 0 && t.yRotation == 0 && t.zRotation == 0;
}

// Only obstacles square to the track are compared: levels place them so, and a rotated box
// would need more than the axis-aligned test.
void CheckOverlaps(const LevelData& level, Findings& findings) {
    std::vector<std::size_t> obstacles;
    for (std::size_t index = 0; index < level.items.size(); ++index)
        if (level.items[index].itemType == "Obstacle" && IsSquare(level.items[index].transform))
            obstacles.push_back(index);
    // Each pair is tested once and reported on the later item, so an obstacle over two earlier
    // ones gets two warnings. The work grows with the square of the count: 5000 obstacles, the
    // reader's limit, make about 12.5 million tests.
    for (std::size_t a = 0; a < obstacles.size(); ++a)
        for (std::size_t b = a + 1; b < obstacles.size(); ++b)
            if (Intersect(ObstacleBox(level.items[obstacles[a]].transform),
                          ObstacleBox(level.items[obstacles[b]].transform)))
                findings.Add(Severity::Warning, obstacles[b],
                             "overlaps the Obstacle item " + std::to_string(obstacles[a]));
}

}  // namespace

std::vector<LevelFinding> LevelChecker::Check(std::string_view jsonText) {
    LevelFileReader::Result read = LevelFileReader::Read(jsonText);
    if (!read.level) {
        Findings findings(nullptr);
        findings.Add(Severity::Error, std::nullopt, "cannot be read: " + read.error);
        return findings.Take();
    }
    const LevelData& level = *read.level;
    Findings findings(&level);
    std::set<std::string> nonFinitePaths;
    CheckAllKeys(Json::parse(jsonText), findings, nonFinitePaths);
    AddReaderWarnings(read.warnings, nonFinitePaths, findings);
    for (std::size_t index = 0; index < level.items.size(); ++index)
        CheckItem(level.items[index], index, findings);
    CheckOverlaps(level, findings);
    for (const LevelPlayChecks::Warning& warning : LevelPlayChecks::Check(level))
        findings.Add(Severity::Warning, warning.item, warning.message);
    // An empty item list also ends up here, as none_of is true for no items.
    if (std::none_of(level.items.begin(), level.items.end(),
                     [](const auto& item) { return item.itemType == "LevelEnder"; }))
        findings.Add(Severity::Error, std::nullopt, "no LevelEnder: the level never ends");
    return findings.Take();
}

std::string LevelChecker::Line(const std::string& file, const LevelFinding& finding) {
    std::string line = file + ": ";
    if (finding.item)
        line += "item " + std::to_string(*finding.item) + " (" +
                (finding.itemType.empty() ? "no type" : finding.itemType) + "): ";
    line += finding.severity == Severity::Error ? "error: " : "warning: ";
    return line + finding.message;
}

// False for an empty list and for warnings alone.
bool LevelChecker::HasError(const std::vector<LevelFinding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const auto& finding) { return finding.severity == Severity::Error; });
}
