/*
 * Compares a stored integer with Value in Awake and acts on the answer in Start; a mismatch leaves
 * the target as it is and does not hide it.
 */
#include "ShowIfSetting.h"

namespace pg {
using namespace eng;

void ShowIfSetting::Awake() {
  // Leaving here keeps show_ false, so Start does nothing either.
  if (Key.empty()) {
    Log::Warn(gameObject().Path(), "ShowIfSetting: no Key");
    return;
  }
  show_ = PlayerPrefs::GetInt(Key) == Value;
}

void ShowIfSetting::Start() {
  if (!show_) return;
  if (GameObject* t = Target.get()) t->SetActive(true);
}

void ShowIfSetting::Register(eng::Module& m) {
  m.Type<ShowIfSetting>("ShowIfSetting")
      .Field("Key", &ShowIfSetting::Key)
      .Field("Value", &ShowIfSetting::Value)
      .Field("Target", &ShowIfSetting::Target);
}

}  // namespace pg
