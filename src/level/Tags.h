#pragma once
// The tags the game compares. Tags are compared for exact equality (VillainMesh alone looks for
// "Boy" inside a tag). Physics layers are numbered by GameManager's layer fields.
#include <string_view>

namespace Tags {

inline constexpr std::string_view Boy = "Boy";
inline constexpr std::string_view BoyPal = "BoyPal";
inline constexpr std::string_view Bullet = "Bullet";
inline constexpr std::string_view Villain = "Villain";
inline constexpr std::string_view PrismEnemy = "PrismEnemy";
inline constexpr std::string_view SpeedPortal = "SpeedPortal";
inline constexpr std::string_view LevelEnder = "LevelEnder";
inline constexpr std::string_view LevelEndObstacle = "LevelEndObstacle";

}  // namespace Tags
