/*
 * Builds the store page's address from two settings and hands it to the system's opener. Open asks
 * Address, which checks the identifier first and then the prefix: a bad identifier ends the
 * attempt with an empty string, while a bad prefix is replaced by the default.
 */
#include "StorePage.h"

#include "engine/engine.h"

#include <SDL.h>

namespace pg {
using namespace eng;

namespace {
// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
std::string& Last() {
  static std::string s;
  return s;
}

bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string TextSetting::Get() const {
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetString(key) : std::string(fallback);
}

// Each turn of the loop reads one part. "a.b1" counts 2 and passes, "app" ends with 1 and fails,
// and "a." or "a..b" fails because the next part has no letter to begin with.
bool StorePage::IsPackageName(std::string_view id) {
  int parts = 0;
  size_t i = 0;
  while (true) {
    if (i >= id.size() || !IsAlpha(id[i])) return false;
    ++i;
    while (i < id.size() && (IsAlpha(id[i]) || IsDigit(id[i]) || id[i] == '_')) ++i;
    ++parts;
    if (i == id.size()) return parts >= 2;
    if (id[i] != '.') return false;
    ++i;
  }
}

bool StorePage::IsPagePrefix(std::string_view prefix) {
  if (!prefix.starts_with("market://") && !prefix.starts_with("https://") && !prefix.starts_with("http://"))
    return false;
  for (char c : prefix) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\') return false;
  }
  return true;
}

std::string StorePage::Address() {
  std::string id = PackageSetting().Get();
  if (!IsPackageName(id)) {
    Log::Warn("settings \"" + std::string(PackageSetting().key) + "\"",
              "\"" + id + "\" is not a package name; the store page is not opened");
    return {};
  }
  std::string prefix = PrefixSetting().Get();
  if (!IsPagePrefix(prefix)) {
    Log::Warn("settings \"" + std::string(PrefixSetting().key) + "\"",
              "\"" + prefix + "\" is not a store page address; using " + PrefixSetting().fallback);
    prefix = PrefixSetting().fallback;
  }
  return prefix + id;
}

bool StorePage::Open() {
  std::string url = Address();
  if (url.empty()) return false;
  // Kept before the opener runs, so LastOpened also reports an address that was only logged or was
  // refused.
  Last() = url;
  Engine* e = Engine::Current();
  if (!e || e->headless()) {
    Log::Topic("frontend", "store page (not opened headless): " + url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warn("store page", "cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

const std::string& StorePage::LastOpened() { return Last(); }

}  // namespace pg
