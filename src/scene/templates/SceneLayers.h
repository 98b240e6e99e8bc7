#pragma once
// The physics layers the templates put objects on: the numbering GameManager's layer fields
// hold (a test keeps the two in step).
namespace SceneLayers {

inline constexpr int pieces = 0;  // pals, bullets, decorations: no rule looks at them
inline constexpr int obstacle = 9;
inline constexpr int enemy = 10;
inline constexpr int checkPoint = 11;
inline constexpr int floorTrap = 12;
inline constexpr int floor = 13;
inline constexpr int speedPortal = 14;
inline constexpr int levelEndObstacle = 15;

}  // namespace SceneLayers
