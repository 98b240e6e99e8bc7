#include "level/LevelFileReader.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "level/LevelFields.h"

namespace {

using Json = nlohmann::json;
using Warnings = std::vector<std::string>;

// A record or the item list is of another kind: the text does not describe a level.
class Unreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Describe(const Json& value) {
    if (value.is_object())
        return "an object";
    if (value.is_array())
        return "an array";
    return value.dump();
}

std::string Join(const std::string& path, const char* key) {
    return path.empty() ? key : path + "." + key;
}

bool TryRead(const Json& value, float& target) {
    if (!value.is_number() || std::abs(value.get<double>()) > FLT_MAX)
        return false;
    target = static_cast<float>(value.get<double>());
    return true;
}

bool TryRead(const Json& value, int& target) {
    // Through double, so 3.0 counts as the integer it is.
    if (!value.is_number())
        return false;
    double number = value.get<double>();
    if (number != std::trunc(number) || number < INT_MIN || number > INT_MAX)
        return false;
    target = static_cast<int>(number);
    return true;
}

bool TryRead(const Json& value, bool& target) {
    if (!value.is_boolean())
        return false;
    target = value.get<bool>();
    return true;
}

bool TryRead(const Json& value, std::string& target) {
    if (!value.is_string())
        return false;
    target = value.get<std::string>();
    return true;
}

template <class T>
constexpr const char* expectedKind = nullptr;
template <>
constexpr const char* expectedKind<float> = "a number";
template <>
constexpr const char* expectedKind<int> = "a 32-bit integer";
template <>
constexpr const char* expectedKind<bool> = "true or false";
template <>
constexpr const char* expectedKind<std::string> = "a string";

template <class T>
void ReadValue(const Json& value, const std::string& path, T& target, Warnings& warnings) {
    if (!TryRead(value, target))
        warnings.push_back(path + ": expected " + expectedKind<T> + ", found " + Describe(value) +
                           "; the default is kept");
}

void RequireObject(const Json& value, const std::string& path) {
    if (!value.is_object())
        throw Unreadable(path + ": expected an object, found " + Describe(value));
}

template <class Record, std::size_t count>
void ReadFields(const Json& object, const std::array<LevelFields::Field<Record>, count>& fields,
                const std::string& path, Record& record, Warnings& warnings) {
    for (const LevelFields::Field<Record>& field : fields) {
        auto value = object.find(field.key);
        if (value == object.end())
            continue;
        std::visit(
            [&](auto member) {
                ReadValue(*value, Join(path, field.key), record.*member, warnings);
            },
            field.member);
    }
}

SerializableLevelItem ReadItem(const Json& object, const std::string& path, Warnings& warnings) {
    RequireObject(object, path);
    SerializableLevelItem item;
    ReadFields(object, LevelFields::item, path, item, warnings);
    auto transform = object.find(LevelFields::transformKey);
    if (transform != object.end()) {
        std::string transformPath = Join(path, LevelFields::transformKey);
        RequireObject(*transform, transformPath);
        ReadFields(*transform, LevelFields::transform, transformPath, item.transform, warnings);
    }
    return item;
}

std::vector<SerializableLevelItem> ReadItems(const Json& array, Warnings& warnings) {
    if (!array.is_array())
        throw Unreadable(std::string(LevelFields::itemsKey) + ": expected an array, found " +
                         Describe(array));
    std::vector<SerializableLevelItem> items;
    for (std::size_t index = 0; index < array.size(); ++index) {
        std::string path = std::string(LevelFields::itemsKey) + "[" + std::to_string(index) + "]";
        items.push_back(ReadItem(array[index], path, warnings));
    }
    return items;
}

LevelData ReadLevel(const Json& root, Warnings& warnings) {
    RequireObject(root, "the level");
    LevelData level;
    ReadFields(root, LevelFields::level, "", level, warnings);
    auto items = root.find(LevelFields::itemsKey);
    if (items != root.end())
        level.items = ReadItems(*items, warnings);
    return level;
}

}  // namespace

LevelFileReader::Result LevelFileReader::Read(std::string_view jsonText) {
    Result result;
    try {
        result.level = ReadLevel(Json::parse(jsonText), result.warnings);
    } catch (const Json::parse_error& e) {
        result.error = std::string("not JSON: ") + e.what();
    } catch (const Json::exception& e) {
        // A number past a double's range ("1e999") is refused while parsing, not as a parse error.
        result.error = std::string("not readable: ") + e.what();
    } catch (const Unreadable& e) {
        result.error = e.what();
    }
    if (!result.level)
        result.warnings.clear();
    return result;
}
