#include "level/LevelFileWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <nlohmann/json.hpp>

#include "level/LevelFields.h"

namespace {

using Json = nlohmann::ordered_json;

// The decimal of `digits` significant digits one step further from zero than the nearest one.
void NextDecimalOut(float value, int digits, char (&text)[48]) {
    char scientific[48];
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    std::string mantissa = scientific;
    const std::size_t e = mantissa.find('e');
    const int exponent = std::atoi(scientific + e + 1) - (digits - 1);
    mantissa.erase(e);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    long long whole = std::atoll(mantissa.c_str());
    whole += whole < 0 ? -1 : 1;
    std::snprintf(text, sizeof text, "%llde%d", whole, exponent);
}

// The fewest significant digits that read back as the same float (nine always do).
int ShortestDigits(float value, char (&text)[48]) {
    for (int digits = 1; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value)
            return digits;
        // At a power of two the gap below is half the gap above: the nearest decimal can miss
        // below while the next one out still reads back.
        NextDecimalOut(value, digits, text);
        if (std::strtof(text, nullptr) == value)
            return digits;
    }
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return 9;
}

// A float widened as is would be written with the float's error (0.1 as 0.10000000149011612);
// the double nearest to its shortest decimal writes as that decimal and reads back exactly.
// A whole number that is no longer written out in full than as "d.ddde+XX" keeps its own
// digits instead (33595528, not 33595530).
Json ToJson(float value) {
    char text[48];
    const int digits = ShortestDigits(value, text);
    char whole[48];
    const int wholeLength = std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
    const int exponentLength = (value < 0) + digits + (digits > 1) + 4;
    if (std::nearbyint(value) == value && wholeLength <= exponentLength)
        return static_cast<double>(value);
    return std::strtod(text, nullptr);
}

template <class T>
Json ToJson(const T& value) {
    return value;
}

template <class Record, std::size_t count>
void WriteFields(const Record& record, const std::array<LevelFields::Field<Record>, count>& fields,
                 Json& object) {
    for (const LevelFields::Field<Record>& field : fields)
        std::visit([&](auto member) { object[field.key] = ToJson(record.*member); }, field.member);
}

Json ItemToJson(const SerializableLevelItem& item) {
    Json object = Json::object();
    WriteFields(item, LevelFields::item, object);
    Json& transform = object[LevelFields::transformKey] = Json::object();
    WriteFields(item.transform, LevelFields::transform, transform);
    return object;
}

}  // namespace

std::string LevelFileWriter::Write(const LevelData& level) {
    Json root = Json::object();
    Json& items = root[LevelFields::itemsKey] = Json::array();
    for (const SerializableLevelItem& item : level.items) items.push_back(ItemToJson(item));
    WriteFields(level, LevelFields::level, root);
    return root.dump(4);
}
