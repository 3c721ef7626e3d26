/*
 * Start turns the stored language string into one of three label objects, then switches all three
 * in one pass so that only the chosen one is active. An unset label is skipped.
 */
#include "GameLanguage.h"

#include "LanguageTable.h"

#include "framework/framework.h"

#include <algorithm>

namespace pg {
using namespace eng;

GameObject* GameLanguage::LabelFor(std::string_view language) const {
  if (language == "ru_RU" || language == "Russian") return RuText.get();
  if (language == "cn_CN" || language == "ChinaS" || language == "ChinaT") return CnText.get();
  if (language == "en_US") return EnText.get();
  // Reached by names without a label of their own, such as "Korean".
  if (std::find(kLanguageNames.begin(), kLanguageNames.end(), language) != kLanguageNames.end()) return EnText.get();
  return nullptr;
}

void GameLanguage::Start() {
  GameObject* pick = LabelFor(PlayerPrefs::GetString(keys::Language));
  // Null also when the matching label is unset: the labels then keep their state.
  if (!pick) return;
  for (const Ref<GameObject>* r : {&RuText, &EnText, &CnText})
    if (GameObject* o = r->get()) o->SetActive(o == pick);
}

void GameLanguage::Register(eng::Module& m) {
  m.Type<GameLanguage>("GameLanguage")
      .Field("RuText", &GameLanguage::RuText)
      .Field("EnText", &GameLanguage::EnText)
      .Field("CnText", &GameLanguage::CnText);
}

}  // namespace pg
