#include "platform/Math.h"

#include <algorithm>
#include <cmath>

namespace Math {

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion Euler(Vector3 degrees) {
    // Applied about z first, then x, then y: the rightmost factor acts first.
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

namespace {
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0)
        wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

Vector3 ToEuler(Quaternion q) {
    // Inverse of Euler(): R = Ry * Rx * Rz, read back from the rotation matrix.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column major: m[col][row].
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all the remaining turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

bool Equal(Vector3 a, Vector3 b) {
    Vector3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

}  // namespace Math
