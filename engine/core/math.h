#pragma once
// Small value types shared by the whole engine: positions, 2D points, colours.
#include <cmath>

namespace playtree {

struct Vec2 {
  float x = 0, y = 0;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
};

inline float distance(Vec3 a, Vec3 b) {
  Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Red, green, blue, alpha, each 0 to 1.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Color, Color) = default;
};

}  // namespace playtree
