#pragma once
// The difficulty curve over a level set: for each level its length, obstacle density, hazards
// and validated completion time, one panel each, levels along the bottom.
#include <memory>
#include <vector>

#include "Canvas.h"
#include "LevelFigures.h"
#include "LevelRun.h"

struct ChartedLevel {
    int number = 0;
    LevelFigures figures;
    LevelRunResult run;
};

namespace DifficultyChart {

std::unique_ptr<Canvas> Draw(const std::vector<ChartedLevel>& levels);

}  // namespace DifficultyChart
