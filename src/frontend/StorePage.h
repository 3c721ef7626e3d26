#pragma once
// The store's app-details page of this application, opened by the rate prompt. The address is the
// page prefix followed by our package identifier; both are settings (the store's value, else the
// default below), and the identifier must be a plain package name before anything is opened.

#include <span>
#include <string>
#include <string_view>

namespace pg {

// A text setting of the front end: the settings-store value under `key`, else `fallback`.
struct TextSetting {
  const char* key;
  const char* fallback;
  const char* meaning;
  std::string Get() const;
};

class StorePage {
 public:
  // Every setting of the store page, declared once.
  static constexpr TextSetting kSettings[] = {
      {"StorePagePrefix", "market://details?id=", "address of the store's app-details page, up to the identifier"},
      {"StorePackageId", "com.partygames.onescreen", "our package identifier in the store"},
  };
  static const TextSetting& PrefixSetting() { return kSettings[0]; }
  static const TextSetting& PackageSetting() { return kSettings[1]; }

  // [A-Za-z][A-Za-z0-9_]* parts joined by single dots, at least two parts.
  static bool IsPackageName(std::string_view id);
  // A prefix we are willing to open: a market, https or http address without spaces, quotes or
  // control characters.
  static bool IsPagePrefix(std::string_view prefix);
  // The full address, or "" (with a warning) when the identifier is not a plain package name. A
  // prefix that is not acceptable falls back to the default one, with a warning.
  static std::string Address();
  // Opens the page with the platform's URL opener (headless: logs it on topic "frontend" instead).
  // False when there was nothing valid to open or the platform refused.
  static bool Open();
  // The address last handed to the opener (or logged), for tests.
  static const std::string& LastOpened();
};

}  // namespace pg
