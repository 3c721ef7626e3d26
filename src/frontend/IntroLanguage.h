#pragma once
// The loading screen's language pick: from the device language it writes "Language" and sets the
// title and loading captions.

#include "LanguageTable.h"

#include "engine/engine.h"

namespace pg {

class IntroLanguage : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  eng::Ref<eng::Text> LogoText;
  eng::Ref<eng::Text> LoadingText;

  void Awake() override;
  // Writes the row's name under "Language" and its captions to the labels.
  void Apply(const LanguageRow& row);
};

}  // namespace pg
