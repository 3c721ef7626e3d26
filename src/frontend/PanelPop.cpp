/*
 * Remembers a panel's scale once in Awake and, each time it is enabled, tweens from a fraction of
 * that scale back to it.
 */
#include "PanelPop.h"

namespace pg {
using namespace eng;

void PanelPop::Awake() { scale_ = transform().localScale; }

void PanelPop::OnEnable() {
  // A panel shown again in mid-pop would otherwise have two tweens writing its scale.
  Tween::Kill(&gameObject());
  Ref<GameObject> self(&gameObject());
  Vec3 target = scale_;
  float from = From;
  Tween::Value(
      &gameObject(), 0, 1, Duration,
      [self, target, from](float t) {
        GameObject* o = self.get();
        if (!o) return;
        // Ease out with a little overshoot: the cartoon "pop".
        float u = t - 1, k = 1.7f;
        // At t = 0 this is 1 - 2.7 + 1.7 = 0, so s is From; it peaks near 1.1 and ends at exactly
        // 1.
        float e = 1 + u * u * ((k + 1) * u + k);
        float s = from + (1 - from) * e;
        o->transform.localScale = target * s;
      },
      {}, true);
}

void PanelPop::Register(eng::Module& m) {
  m.Type<PanelPop>("PanelPop").Field("Duration", &PanelPop::Duration).Field("From", &PanelPop::From);
}

}  // namespace pg
