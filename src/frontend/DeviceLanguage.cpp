#include "DeviceLanguage.h"

#include <SDL.h>

namespace pg {
namespace {
std::string& Override() {
  static std::string code;
  return code;
}
}  // namespace

void DeviceLanguage::SetOverride(std::string code) { Override() = std::move(code); }

std::string DeviceLanguage::Code() {
  if (!Override().empty()) return Override();
  std::string code;
  // The list is in the user's order of preference: its head is the device language.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      code = locales[0].language;
      if (locales[0].country) code += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
  }
  return code;
}

}  // namespace pg
