#pragma once
// A caption switcher with one label per language: enables the label that matches "Language" and
// hides the other two. The codes "ru_RU", "en_US" and "cn_CN" and the language names both match
// ("ChinaS" and "ChinaT" take the Chinese label); the other named languages take the English label.

#include "engine/engine.h"

namespace pg {

class GameLanguage : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  eng::Ref<eng::GameObject> RuText, EnText, CnText;

  void Start() override;
  // The label for a stored value, or null when the value is no language (nothing changes then).
  eng::GameObject* LabelFor(std::string_view language) const;
};

}  // namespace pg
