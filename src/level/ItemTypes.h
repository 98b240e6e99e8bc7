#pragma once
// The item-type names of level files, in the order the level manager maps them to templates.
#include <array>
#include <string_view>

namespace ItemTypes {

inline constexpr std::string_view Floor = "Floor";
inline constexpr std::string_view Ceiling = "Ceiling";
inline constexpr std::string_view Obstacle = "Obstacle";
inline constexpr std::string_view MobileObstacle = "MobileObstacle";
inline constexpr std::string_view PrismEnemy = "PrismEnemy";
inline constexpr std::string_view CheckPoint = "CheckPoint";
inline constexpr std::string_view LevelEnder = "LevelEnder";
inline constexpr std::string_view PercentageSign = "PercentageSign";
inline constexpr std::string_view Villain = "Villain";
inline constexpr std::string_view SpeedPortal = "SpeedPortal";

inline constexpr std::array<std::string_view, 10> all = {
    Floor,      Ceiling,    Obstacle,       MobileObstacle, PrismEnemy,
    CheckPoint, LevelEnder, PercentageSign, Villain,        SpeedPortal};

}  // namespace ItemTypes
