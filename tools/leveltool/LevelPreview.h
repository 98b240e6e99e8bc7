#pragma once
// A side view of a whole level, the track cut into rows of equal length one under another, every
// item drawn to scale from the geometry of resources/levels/README.md and labelled by type.
#include <memory>
#include <string>

#include "Canvas.h"
#include "level/LevelData.h"

namespace LevelPreview {

std::unique_ptr<Canvas> Draw(const LevelData& level, const std::string& title);

}  // namespace LevelPreview
