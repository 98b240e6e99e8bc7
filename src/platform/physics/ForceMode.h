#pragma once
// How Rigidbody::AddForce and AddTorque read their vector: an impulse (changes momentum, so a
// heavier body changes speed less) or a velocity change (the same for any mass).
enum class ForceMode { Impulse, VelocityChange };
