/*
 * Forwards settings calls to the store last given to Use, without owning it, so Use(nullptr) must
 * come before that store is destroyed.
 */
#include "PlayerPrefs.h"

#include "engine/store/store.h"

#include <memory>

namespace eng {
namespace {
SettingsStore* g_store = nullptr;
}

SettingsStore& PlayerPrefs::Store() {
  if (!g_store) {
    // Opened at the first call made without a store and kept until the program ends, so later
    // fallback calls see the same values.
    static std::unique_ptr<SettingsStore> fallback = SettingsStore::Open(":memory:", nullptr);
    return *fallback;
  }
  return *g_store;
}
void PlayerPrefs::Use(SettingsStore* store) { g_store = store; }
int PlayerPrefs::GetInt(const std::string& key) { return Store().GetInt(key); }
std::string PlayerPrefs::GetString(const std::string& key) { return Store().GetString(key); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace eng
