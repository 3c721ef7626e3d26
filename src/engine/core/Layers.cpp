/*
 * Maps layer names to numbers and keeps one 32-bit row per layer saying which layers it touches.
 * The names and the matrix are separate globals, so SetNames leaves pair settings attached to
 * their numbers.
 */
#include "Layers.h"

namespace eng {
namespace {
std::vector<std::string> g_names{"Default"};
std::array<uint32_t, 32> g_matrix = [] {
  std::array<uint32_t, 32> m{};
  m.fill(0xFFFFFFFFu);
  return m;
}();
}  // namespace

void Layers::SetNames(const std::vector<std::string>& names) {
  g_names = names;
  // An added "Default" shifts the rest: {"Water", "UI"} becomes Default 0, Water 1, UI 2.
  if (g_names.empty() || g_names[0] != "Default") g_names.insert(g_names.begin(), "Default");
  if (g_names.size() > 32) g_names.resize(32);
}

int Layers::NameToLayer(std::string_view name) {
  for (size_t i = 0; i < g_names.size(); ++i)
    if (g_names[i] == name) return int(i);
  return -1;
}

std::string Layers::LayerToName(int layer) {
  return layer >= 0 && size_t(layer) < g_names.size() ? g_names[size_t(layer)] : std::string();
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t m = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) m |= 1u << l;
  return m;
}

void Layers::SetCollision(int a, int b, bool collide) {
  if (a < 0 || b < 0 || a >= 32 || b >= 32) return;
  if (collide) {
    // Both rows are written, so Collide gives the same answer for either argument order.
    g_matrix[size_t(a)] |= 1u << b;
    g_matrix[size_t(b)] |= 1u << a;
  } else {
    g_matrix[size_t(a)] &= ~(1u << b);
    g_matrix[size_t(b)] &= ~(1u << a);
  }
}

bool Layers::Collide(int a, int b) {
  // Numbers without a row count as touching.
  if (a < 0 || b < 0 || a >= 32 || b >= 32) return true;
  return (g_matrix[size_t(a)] >> b) & 1u;
}

void Layers::ResetCollisions() { g_matrix.fill(0xFFFFFFFFu); }

}  // namespace eng
