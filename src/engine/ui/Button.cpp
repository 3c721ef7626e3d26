/*
 * Turns a click into named operations on other objects. Decoding a ButtonAction resolves its
 * target and checks that the operation exists there; Click looks the name up again through CallOp
 * and runs it. LateUpdate turns the button's state into a variant of the Image on the same object.
 */
#include "Button.h"

#include "Image.h"

#include <string>

namespace eng {

bool CallOp(GameObject* target, std::string_view op) {
  if (!target) return false;
  for (auto& b : target->behaviours())
    if (b->type() && b->type()->FindOp(op)) {
      (*b->type()->FindOp(op))(*b);
      // Leaves at once, so the loop never steps on through a behaviour list that the operation may
      // have changed.
      return true;
    }
  Log::Warn(target->Path(), "no behaviour with operation \"" + std::string(op) + "\"");
  return false;
}

bool FieldCodec<ButtonAction>::Decode(const nlohmann::json& j, ButtonAction& out, FieldContext& ctx, std::string& err) {
  if (!j.is_object() || !j.contains("target") || !j.contains("op") || !j["op"].is_string()) {
    err = "a button action is {\"target\": \"@/Path\", \"op\": \"Operation\"}";
    return false;
  }
  // The target comes first because the operation can only be checked against a resolved object.
  if (!FieldCodec<Ref<GameObject>>::Decode(j["target"], out.target, ctx, err)) return false;
  out.op = j["op"].get<std::string>();
  GameObject* t = out.target.get();
  if (!t) {
    err = "button action without a target";
    return false;
  }
  // Same search as in CallOp, so a misspelt operation is rejected while decoding instead of
  // warning at a click.
  for (auto& b : t->behaviours())
    if (b->type() && b->type()->FindOp(out.op)) return true;
  err = "no behaviour on " + t->Path() + " has an operation \"" + out.op + "\"";
  return false;
}

bool Button::Click() {
  if (!interactable) return false;
  bool any = false;
  // Copy: an action may load a scene or destroy this button.
  auto actions = onClick;
  // CallOp stands left of ||, so later actions still run after one has succeeded.
  for (auto& a : actions) any = CallOp(a.target.get(), a.op) || any;
  return any;
}

void Button::LateUpdate() {
  // Disabled wins over pressed, and pressed over focused: a focused button held down shows variant
  // 1, not 2.
  if (auto* img = GetComponent<Image>()) img->variant = !interactable ? 3 : pressed ? 1 : focused ? 2 : 0;
}

}  // namespace eng
