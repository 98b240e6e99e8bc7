#pragma once
// The keys of a level file's records, in the order files are written, and the member each one
// fills. The reader and the writer share these tables, so the two cannot drift apart.
#include <array>
#include <string>
#include <variant>

#include "level/LevelData.h"

namespace LevelFields {

template <class Record>
struct Field {
    const char* key;
    std::variant<float Record::*, int Record::*, bool Record::*, std::string Record::*> member;
};

inline constexpr const char* itemsKey = "items";
inline constexpr const char* transformKey = "transform";

// Written after "items".
inline const std::array<Field<LevelData>, 5> level = {{
    {"skyBoxIndex", &LevelData::skyBoxIndex},
    {"boySpeed", &LevelData::boySpeed},
    {"palSpawnTimeout", &LevelData::palSpawnTimeout},
    {"version", &LevelData::version},
    {"number", &LevelData::number},
}};

// Written before "transform".
inline const std::array<Field<SerializableLevelItem>, 5> item = {{
    {"itemType", &SerializableLevelItem::itemType},
    {"disposition", &SerializableLevelItem::disposition},
    {"noCap", &SerializableLevelItem::noCap},
    {"speed", &SerializableLevelItem::speed},
    {"boyDistance", &SerializableLevelItem::boyDistance},
}};

inline const std::array<Field<SerializableTransform>, 9> transform = {{
    {"x", &SerializableTransform::x},
    {"y", &SerializableTransform::y},
    {"z", &SerializableTransform::z},
    {"xScale", &SerializableTransform::xScale},
    {"yScale", &SerializableTransform::yScale},
    {"zScale", &SerializableTransform::zScale},
    {"xRotation", &SerializableTransform::xRotation},
    {"yRotation", &SerializableTransform::yRotation},
    {"zRotation", &SerializableTransform::zRotation},
}};

}  // namespace LevelFields
