#pragma once

#include <chrono>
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
// only. Our files carry an application id; a database of another program is never written.
class SettingsStore {
 public:
  using Value = std::variant<int, std::string>;

  // Opens or creates the store at `path`; ":memory:" keeps nothing. Never fails, and `notice` (may
  // be null) receives a one-line message for each of these, "" otherwise:
  //  - a damaged file (its header is not a database's, or the page check fails) is moved aside to
  //    "<path>.broken-<YYYYmmdd-HHMMSS>" and an empty store is used;
  //  - a database of another program is left as it is; an empty store lives in memory;
  //  - a file that can be read but not written (read-only file or folder) is read; changes stay
  //    in memory;
  //  - a file that cannot be written for now (a full disk) is read; changes stay in memory and are
  //    written once it works again;
  //  - any other file that cannot be used leaves the store in memory, the file untouched.
  // A file of more than kEagerRows rows is not read whole: keys are read from it as they are asked
  // for, and the rest stays in the file untouched.
  static std::unique_ptr<SettingsStore> Open(const std::string& path, std::string* notice);
  static constexpr int kEagerRows = 10000;
  // Our files' `PRAGMA application_id`; files of the first builds have 0 and only our table.
  static constexpr int kApplicationId = 0x50475354;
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
  // nothing changed. A failing write is reported once and retried at later calls (at most once a
  // second); a damaged file turns the store into a memory-only one (logged to stderr).
  void Commit();

  // Every key read or written so far with its value (all of a file of up to kEagerRows rows),
  // sorted by key (byte order).
  std::vector<std::pair<std::string, Value>> All() const;
  // The file backing the store, or ":memory:" when nothing is kept: asked for, fallen back to at
  // open, or after the file turned out damaged while running. A read-only file or one waiting for
  // disk space keeps its path.
  const std::string& Path() const;
  // Changes are kept in memory only for now: read-only, or waiting to be written.
  bool Unsaved() const { return !dirty_.empty() && !writable_; }

 private:
  struct Opened;
  SettingsStore(std::string path, Opened opened);
  void Dirty(const std::string& key);
  const Value* Lookup(const std::string& key) const;
  bool PrepareStatements();
  void CloseDb();
  void OnWriteFailure(int rc, const char* what);
  void Commit(bool force);

  std::string path_;
  sqlite3* db_ = nullptr;  // read-only when !writable_; null when nothing is read from the file
  bool writable_ = false;
  bool retry_ = false;  // not writable for now: reopen for writing at a later commit
  std::chrono::steady_clock::time_point retryAt_{};
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  mutable sqlite3_stmt* select_ = nullptr;  // one key, for files too large to read whole
  bool partial_ = false;                     // values_ holds only the keys asked for so far
  mutable std::map<std::string, Value> values_;
  mutable std::set<std::string, std::less<>> absent_;  // asked for and not in the file (partial_)
  std::set<std::string> dirty_;
  bool failing_ = false;   // the last commit failed; quiets the log until one succeeds
  bool unsynced_ = false;  // commits since the last checkpoint, which Save() makes durable
};

// The default store file: SDL's per-user folder for "partygames" + "settings.db"; "" if SDL cannot
// give one. Creates the folder. Callable before SDL_Init.
std::string DefaultSettingsPath();

}  // namespace eng
