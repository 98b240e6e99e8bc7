// Any text as a level file: a level or an error, never a crash, and a level's numbers are what
// a float and an int can hold.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "level/LevelFileReader.h"

namespace {

void Check(bool holds) {
    if (!holds)
        std::abort();
}

void CheckItem(const SerializableLevelItem& item) {
    const SerializableTransform& t = item.transform;
    for (float value : {t.x, t.y, t.z, t.xScale, t.yScale, t.zScale, t.xRotation, t.yRotation,
                        t.zRotation, item.speed, item.boyDistance})
        Check(!std::isinf(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LevelFileReader::Result read =
        LevelFileReader::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    Check(read.level.has_value() == read.error.empty());
    if (read.level) {
        Check(!std::isinf(read.level->boySpeed) && !std::isinf(read.level->palSpawnTimeout));
        for (const SerializableLevelItem& item : read.level->items) CheckItem(item);
    }
    return 0;
}
