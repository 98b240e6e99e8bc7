#pragma once
// Placement of one level item as a level file stores it.
class Transform;

struct SerializableTransform {
    SerializableTransform() = default;
    // Captures a placed item for writing: its world position, its local scale (relative to the
    // level root) and the Euler angles of its world rotation.
    explicit SerializableTransform(const Transform& t);

    // World position.
    float x = 0;
    float y = 0;
    float z = 0;
    // Relative to the level root.
    float xScale = 1;
    float yScale = 1;
    float zScale = 1;
    // World rotation in degrees: about z, then x, then y, all about the world axes.
    float xRotation = 0;
    float yRotation = 0;
    float zRotation = 0;

    bool operator==(const SerializableTransform&) const = default;
};
