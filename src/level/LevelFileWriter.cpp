#include "level/LevelFileWriter.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "level/LevelFields.h"

namespace {

using Json = nlohmann::ordered_json;

// A float widened as is would be written with the float's error (0.1 as 0.10000000149011612);
// the double nearest to its shortest decimal writes as that decimal and reads back exactly.
Json ToJson(float value) {
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, value).ptr;
    double widened = 0;
    std::from_chars(text, end, widened);
    return widened;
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
