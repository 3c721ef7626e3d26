#pragma once
// The running engine's settings store, as game code reads and writes it. Without an engine
// (some unit tests) a memory store is used.

#include <string>

namespace eng {

class SettingsStore;

struct PlayerPrefs {
  static int GetInt(const std::string& key);
  static std::string GetString(const std::string& key);
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static bool HasKey(const std::string& key);
  static void Save();
  // Points the facade at a store (the engine does this); null selects the fallback memory store.
  static void Use(SettingsStore* store);
  static SettingsStore& Store();
};

}  // namespace eng
