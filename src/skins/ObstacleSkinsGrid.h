#pragma once
// The obstacle skin gallery's grid of cells.
#include "platform/Component.h"

class ObstacleSkinsGrid : public Component {
public:
    // Redraws every cell from the catalogue; the cells come with the gallery screen.
    void UpdateGrid() {}
};
