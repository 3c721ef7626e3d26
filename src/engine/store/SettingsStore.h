#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// Persistent map from case-sensitive text keys to a 32-bit int or a string. Reads come from an
// in-memory copy; writes apply to it at once and reach the file at the next Commit(). Main thread
// only.
class SettingsStore {
 public:
  using Value = std::variant<int, std::string>;

  // Opens or creates the store at `path`; ":memory:" keeps nothing. Never fails: a file that is not
  // a database, is corrupt or cannot be read is moved aside to "<path>.broken-<YYYYmmdd-HHMMSS>"
  // and an empty store is used; if no file can be used the store lives in memory. `notice` (may be
  // null) receives a one-line message when either happened, "" otherwise.
  static std::unique_ptr<SettingsStore> Open(const std::string& path, std::string* notice);
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  // Commits pending writes and closes the file.
  ~SettingsStore();

  // The int under `key`; 0 when absent or holding a string.
  int GetInt(const std::string& key) const;
  // The string under `key`; "" when absent or holding an int.
  std::string GetString(const std::string& key) const;
  // Whether `key` holds a value of either kind.
  bool HasKey(const std::string& key) const;
  // Stores an int under `key`, replacing any value of either kind; visible to reads at once.
  void SetInt(const std::string& key, int value);
  // Stores a string under `key`, replacing any value of either kind; visible to reads at once.
  void SetString(const std::string& key, const std::string& value);
  // Removes `key`; no-op when absent.
  void DeleteKey(const std::string& key);

  // The explicit save: commits now and makes the file durable against power loss.
  void Save();
  // End-of-frame commit: every change since the last commit in one transaction; no-op when
  // nothing changed. A failing write is retried at the next call; a damaged file turns the store
  // into a memory-only one (logged to stderr).
  void Commit();

  // Every key with its value, sorted by key (byte order).
  std::vector<std::pair<std::string, Value>> All() const;
  // The file backing the store, or ":memory:" when nothing is kept: asked for, fallen back to at
  // open, or after the file turned out damaged while running.
  const std::string& Path() const;

 private:
  SettingsStore(std::string path, sqlite3* db, std::map<std::string, Value> values);
  void Dirty(const std::string& key);
  bool PrepareStatements();
  void CloseDb();
  void OnWriteFailure(int rc, const char* what);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  std::map<std::string, Value> values_;
  std::set<std::string> dirty_;
  bool failing_ = false;   // the last commit failed; quiets the log until one succeeds
  bool unsynced_ = false;  // commits since the last checkpoint, which Save() makes durable
};

// The default store file: SDL's per-user folder for "partygames" + "settings.db"; "" if SDL cannot
// give one. Creates the folder. Callable before SDL_Init.
std::string DefaultSettingsPath();

}  // namespace eng
