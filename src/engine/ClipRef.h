#pragma once
// A sound clip named in a scene file, checked against the clip library when the scene loads.

#include "engine/core/core.h"

namespace eng {

struct ClipRef {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
};

template <>
struct FieldCodec<ClipRef> {
  static std::string Name() { return "sound clip"; }
  static bool Decode(const nlohmann::json& j, ClipRef& out, FieldContext& ctx, std::string& err) {
    return DecodeCheckedName(j, "clip", "a sound clip name", true, out.name, ctx, err);
  }
};

}  // namespace eng
