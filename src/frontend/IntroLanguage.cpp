/*
 * Awake resolves the device code to a table row and applies it. A row comes back for every code,
 * even an empty one, so "Language" is rewritten each time; an unset label is skipped.
 */
#include "IntroLanguage.h"

#include "DeviceLanguage.h"

#include "framework/framework.h"

namespace pg {
using namespace eng;

void IntroLanguage::Awake() { Apply(LanguageForCode(DeviceLanguage::Code())); }

void IntroLanguage::Apply(const LanguageRow& row) {
  PlayerPrefs::SetString(keys::Language, std::string(row.name));
  if (Text* t = LogoText.get()) t->SetText(std::string(row.logo));
  if (Text* t = LoadingText.get()) t->SetText(std::string(row.loading));
}

void IntroLanguage::Register(eng::Module& m) {
  m.Type<IntroLanguage>("IntroLanguage")
      .Field("LogoText", &IntroLanguage::LogoText)
      .Field("LoadingText", &IntroLanguage::LoadingText);
}

}  // namespace pg
