#pragma once
// Writes a LevelData as level file text, for the authoring tools: keys in the records'
// declaration order, indented by four spaces, floats in their shortest exact form.
#include <string>

#include "level/LevelData.h"

class LevelFileWriter {
public:
    static std::string Write(const LevelData& level);
};
