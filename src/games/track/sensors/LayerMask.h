#pragma once
// A set of physics layers for queries, written in scenes as a list of layer names (or a raw mask).

#include "engine/engine.h"

#include <cstdint>

namespace pg {

struct LayerMask {
  uint32_t value = eng::Layers::kAll;
  // Every layer except the named ones; names the layer table lacks are skipped.
  static LayerMask AllExcept(std::initializer_list<std::string_view> names);
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u); }
};

}  // namespace pg

namespace eng {
// ["Player", "Wall"] or an integer mask (-1 = every layer); an unknown layer name is an error.
template <>
struct FieldCodec<pg::LayerMask> {
  static std::string Name() { return "layer mask"; }
  static bool Decode(const nlohmann::json& j, pg::LayerMask& out, FieldContext& ctx, std::string& err);
};
}  // namespace eng
