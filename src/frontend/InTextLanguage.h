#pragma once
// A caption that carries its own translations and shows the one for the stored "Language".

#include "engine/engine.h"

#include <string>

namespace pg {

class InTextLanguage : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  std::string Russian, English, Spanish, Portuguese, Turkish, Japan, Korean, Deutsch, French, ChinaS, ChinaT;
  // The label; the Text on the same object when not set. Objects without a Text (the start
  // countdown) get the caption of their ArtRenderer instead.
  eng::Ref<eng::Text> LangText;

  void Awake() override { Apply(); }
  // Again at Start: a behaviour of the same scene may have written "Language" since.
  void Start() override { Apply(); }
  // Sets the label to the translation of the stored language (an empty one too); no stored
  // language, or an unknown one, leaves the label as it is.
  void Apply();
  // The translation for a language name, or null for a name that is not one of the eleven.
  const std::string* For(std::string_view language) const;
};

}  // namespace pg
