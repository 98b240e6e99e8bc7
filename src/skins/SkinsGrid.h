#pragma once
// The Boy skin gallery's grid of cells.
#include "platform/Component.h"

class SkinsGrid : public Component {
public:
    // Redraws every cell from the catalogue; the cells come with the gallery screen.
    void UpdateGrid() {}
};
