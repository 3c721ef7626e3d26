/*
 * Finds the stored language among the eleven names and writes the caption at the same index to a
 * label. Each run of Apply reads the preference anew, so the run at Start can replace what Awake
 * wrote. The name list and the table of member pointers are parallel: reordering one needs the
 * same change in the other.
 */
#include "InTextLanguage.h"

#include "LanguageTable.h"

#include "framework/framework.h"

#include <array>

namespace pg {
using namespace eng;

namespace {
// In the order of kLanguageNames.
constexpr std::array<std::string InTextLanguage::*, 11> kFields{
    &InTextLanguage::Russian, &InTextLanguage::English, &InTextLanguage::Spanish, &InTextLanguage::Portuguese,
    &InTextLanguage::Turkish, &InTextLanguage::Japan,   &InTextLanguage::Korean,  &InTextLanguage::Deutsch,
    &InTextLanguage::French,  &InTextLanguage::ChinaS,  &InTextLanguage::ChinaT};
}  // namespace

const std::string* InTextLanguage::For(std::string_view language) const {
  // "Korean" is at index 6 in both arrays, so the result points at this object's own Korean
  // string.
  for (size_t i = 0; i < kLanguageNames.size(); ++i)
    if (kLanguageNames[i] == language) return &(this->*kFields[i]);
  return nullptr;
}

void InTextLanguage::Apply() {
  const std::string* caption = For(PlayerPrefs::GetString(keys::Language));
  if (!caption) return;
  // Keeps the Text it finds, so a later Apply need not search again.
  if (!LangText) LangText = Ref<Text>(GetComponent<Text>());
  if (Text* t = LangText.get()) {
    t->SetText(*caption);
  } else if (auto* art = GetComponent<ArtRenderer>()) {
    art->text = *caption;
  }
}

void InTextLanguage::Register(eng::Module& m) {
  m.Type<InTextLanguage>("InTextLanguage")
      .Field("Russian", &InTextLanguage::Russian)
      .Field("English", &InTextLanguage::English)
      .Field("Spanish", &InTextLanguage::Spanish)
      .Field("Portuguese", &InTextLanguage::Portuguese)
      .Field("Turkish", &InTextLanguage::Turkish)
      .Field("Japan", &InTextLanguage::Japan)
      .Field("Korean", &InTextLanguage::Korean)
      .Field("Deutsch", &InTextLanguage::Deutsch)
      .Field("French", &InTextLanguage::French)
      .Field("ChinaS", &InTextLanguage::ChinaS)
      .Field("ChinaT", &InTextLanguage::ChinaT)
      .Field("LangText", &InTextLanguage::LangText);
}

}  // namespace pg
