#pragma once
// The device's language code: the --lang override when one was given, else the first of SDL's
// preferred locales, else "" (which the language table reads as English).

#include <string>

namespace pg {

class DeviceLanguage {
 public:
  // "" removes the override. Call before the loading screen starts (the command line does).
  static void SetOverride(std::string code);
  // A code such as "ru", "pt_BR" or "zh_TW"; may be "".
  static std::string Code();
};

}  // namespace pg
