#pragma once
// A pressable button: runs named operations on target objects when clicked (pointer released over
// it, Enter or A while focused, Escape or B for a back button, Escape or Start for a pause key).

#include "engine/core/core.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ButtonAction {
  Ref<GameObject> target;
  std::string op;
};

template <>
struct FieldCodec<ButtonAction> {
  static std::string Name() { return "button action"; }
  static bool Decode(const nlohmann::json& j, ButtonAction& out, FieldContext& ctx, std::string& err);
};

// Runs the operation `op` of the first behaviour on `target` that has one; warns when none does.
bool CallOp(GameObject* target, std::string_view op);

class Button : public Behaviour {
 public:
  std::vector<ButtonAction> onClick;
  bool interactable = true;
  bool isBack = false;        // Escape and B press it
  bool pauseKey = false;      // Escape and a pad's Start press it first (a match's pause and resume)
  bool defaultFocus = false;  // keyboard focus starts here
  // False: keys never focus it (a button over play, where Space and A are seat buttons too).
  bool focusable = true;

  // Runs every action; false when none could run.
  bool Click();
  bool pressed = false;  // a pointer is down on it
  bool focused = false;

  void LateUpdate() override;  // shows pressed and focused looks on the Image
};

}  // namespace eng
