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
    if (j.is_null()) {
      out = {};
      return true;
    }
    if (!j.is_string()) {
      err = "expected a sound clip name, got " + JsonKindName(j);
      return false;
    }
    std::string problem = ctx.check ? ctx.check("clip", j.get<std::string>()) : std::string();
    if (!problem.empty()) {
      err = problem;
      return false;
    }
    out.name = j.get<std::string>();
    return true;
  }
};

}  // namespace eng
