#pragma once
// The display languages: the names stored under "Language", the loading screen's table that picks
// one from a device language code, and the order in which captions test the names.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace pg {

// The eleven language names, in the order captions compare them with "Language".
inline constexpr std::array<std::string_view, 11> kLanguageNames{"Russian", "English", "Spanish", "Portuguese",
                                                                 "Turkish", "Japan",   "Korean",  "Deutsch",
                                                                 "French",  "ChinaS",  "ChinaT"};

// A device language code split into its parts, lower case: "zh-Hant_TW.UTF-8" gives language "zh",
// script "hant", region "tw".
struct LocaleCode {
  std::string language, script, region;
  static LocaleCode Parse(std::string_view code);
};

// One row of the loading screen's table.
struct LanguageRow {
  std::string_view name;     // stored under "Language"
  std::string_view logo;     // the title caption
  std::string_view loading;  // the loading caption
  bool (*matches)(const LocaleCode&);
};

// The table in test order; the last row (English) matches every code.
std::span<const LanguageRow> LanguageTable();
// The first row that matches a device language code ("ru", "pt_BR", "zh-Hant", "" ...).
const LanguageRow& LanguageForCode(std::string_view code);

}  // namespace pg
