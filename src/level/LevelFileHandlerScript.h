#pragma once
// What the level authoring tools keep on the object being edited; the game never reads it.
#include <string>

#include "platform/Component.h"

class LevelFileHandlerScript : public Component {
public:
    // The level file being edited.
    std::string currentFile;
    // Written into new files.
    int levelFileVersion = 1;
};
