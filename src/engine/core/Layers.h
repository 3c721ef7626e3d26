#pragma once
// The named layers (up to 32) that objects belong to and that physics filters by.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Layers {
 public:
  // Replaces the layer names (index = layer number); "Default" is always layer 0.
  static void SetNames(const std::vector<std::string>& names);
  // Layer number of a name, or -1.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // Mask of the named layers; unknown names are skipped.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t kAll = 0xFFFFFFFFu;
  // Which layers touch in physics; all pairs touch unless turned off.
  static void SetCollision(int a, int b, bool collide);
  static bool Collide(int a, int b);
  static void ResetCollisions();
};

}  // namespace eng
