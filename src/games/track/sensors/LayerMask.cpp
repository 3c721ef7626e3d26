#include "LayerMask.h"

namespace pg {

LayerMask LayerMask::AllExcept(std::initializer_list<std::string_view> names) {
  LayerMask m;
  // The mask starts with its default of all layers; an unknown name gives a negative index, which
  // must not reach the shift.
  for (std::string_view n : names)
    if (int l = eng::Layers::NameToLayer(n); l >= 0) m.value &= ~(1u << l);
  return m;
}

}  // namespace pg

namespace eng {

bool FieldCodec<pg::LayerMask>::Decode(const nlohmann::json& j, pg::LayerMask& out, FieldContext&, std::string& err) {
  if (j.is_number_integer()) {
    // Going through a signed 64-bit value lets -1 wrap to all 32 bits set.
    out.value = uint32_t(j.get<int64_t>());
    return true;
  }
  if (!j.is_array()) {
    err = "expected a list of layer names or an integer mask, got " + JsonKindName(j);
    return false;
  }
  // Gathered apart from out, so a bad name halfway leaves out untouched. An empty list gives 0,
  // which matches no layer.
  uint32_t mask = 0;
  for (const auto& e : j) {
    if (!e.is_string()) {
      err = "layer names are strings, got " + JsonKindName(e);
      return false;
    }
    int l = Layers::NameToLayer(e.get<std::string>());
    if (l < 0) {
      err = "unknown layer \"" + e.get<std::string>() + "\" (see assets/physics.json)";
      return false;
    }
    mask |= 1u << l;
  }
  out.value = mask;
  return true;
}

}  // namespace eng
