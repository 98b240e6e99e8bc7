#pragma once
// Vectors, rotations and the world's axis conventions.
// +x right, +y up, +z forward, a left-handed world: a positive angle turns clockwise when looking
// along the axis, so a turn of +90 degrees about y takes +z to +x. Angles are in degrees.
#include <algorithm>
#include <climits>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

namespace Math {

inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline const Quaternion Identity{1, 0, 0, 0};

// Rotation by `degrees` about `axis` (need not be normalised).
Quaternion AngleAxis(float degrees, Vector3 axis);
// Euler (x, y, z): about z, then x, then y, all about world axes.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3{x, y, z});
}
// The Euler angles of `q`, each in [0, 360).
Vector3 ToEuler(Quaternion q);
// Two vectors are equal when the square of their distance is below 1e-10.
bool Equal(Vector3 a, Vector3 b);
float Clamp01(float v);
float Lerp(float a, float b, float t);
// a + b, held at the int's range instead of wrapping: a count of levels or points at its
// largest stays there.
inline int SaturatingAdd(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace Math
