#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <sqlite3.h>

#include <cassert>
#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMemory = ":memory:";

// The kind lives in which column is non-null; the CHECK keeps a key to exactly one kind.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings("
    " key TEXT PRIMARY KEY NOT NULL,"
    " ival INTEGER,"
    " sval TEXT,"
    " CHECK ((ival IS NULL) <> (sval IS NULL)))";

enum class OpenResult { kOk, kReadOnly, kBusy, kUnusable };

// SQLite's reports can span lines; notices and log lines must not.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

void Warn(const std::string& path, const std::string& message) { Log::Warn("store: " + path, message); }

int Primary(int rc) { return rc & 0xff; }

bool IsBusy(int rc) { return Primary(rc) == SQLITE_BUSY || Primary(rc) == SQLITE_LOCKED; }

std::string Describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db != nullptr && sqlite3_extended_errcode(db) == rc) {
    const char* detail = sqlite3_errmsg(db);
    if (detail != nullptr && text != detail) text = detail;
  }
  return OneLine(text);
}

// Runs SQL without parameters; returns the result code.
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// A query or pragma that answers with one text row; "" when it answered nothing.
int QueryText(sqlite3* db, const char* sql, std::string* answer) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  answer->clear();
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (text != nullptr) *answer = text;
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  return rc;
}

// Reads every row into `values`. Rows that do not hold exactly one usable value are skipped with a
// warning: a hand-edited or foreign row must not stop the game from starting.
int LoadRows(sqlite3* db, const std::string& path, std::map<std::string, SettingsStore::Value>* values) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, ival, sval FROM settings", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) {
      Warn(path, "ignoring a setting whose key is not text");
      continue;
    }
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    const int itype = sqlite3_column_type(stmt, 1);
    const int stype = sqlite3_column_type(stmt, 2);
    if (itype == SQLITE_INTEGER && stype == SQLITE_NULL) {
      const sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
      if (v < INT_MIN || v > INT_MAX) {
        Warn(path, "ignoring setting \"" + key + "\": " + std::to_string(v) + " is out of range");
        continue;
      }
      (*values)[key] = static_cast<int>(v);
    } else if (itype == SQLITE_NULL && stype == SQLITE_TEXT) {
      (*values)[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                                   static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
    } else {
      Warn(path, "ignoring setting \"" + key + "\": it holds no int or string");
    }
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Opens the file and loads it. On kOk the caller owns `*db_out`; otherwise it is closed and `why`
// says what went wrong. Nothing is written to a file before it is known to be ours and sound, so
// a file that gets moved aside is moved exactly as it was found.
OpenResult TryOpen(const std::string& path, sqlite3** db_out, std::map<std::string, SettingsStore::Value>* values,
                   std::string* why) {
  *db_out = nullptr;
  values->clear();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code) {
    *why = Describe(db, code);
    sqlite3_close(db);
    values->clear();
    return IsBusy(code) ? OpenResult::kBusy : OpenResult::kUnusable;
  };
  auto reject = [&](std::string reason) {
    *why = std::move(reason);
    sqlite3_close(db);
    values->clear();
    return OpenResult::kUnusable;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db, 1);
  // Closing would otherwise fold a leftover log into a file we are about to reject.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Another running copy of the game may hold a short write lock.
  sqlite3_busy_timeout(db, 1000);

  // Settings files are tiny, so a full page check at start-up is cheap and catches damage that a
  // plain read of the table would miss.
  std::string answer;
  if ((rc = QueryText(db, "PRAGMA quick_check", &answer)) != SQLITE_OK) return fail(rc);
  if (answer != "ok") return reject("damaged: " + OneLine(answer));
  if ((rc = QueryText(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'settings'", &answer)) !=
      SQLITE_OK) {
    return fail(rc);
  }
  const bool has_table = !answer.empty();
  if (has_table) {
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, ival, sval FROM settings", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) return reject("its settings table is not ours: " + Describe(db, rc));
  }

  if (sqlite3_db_readonly(db, "main") == 1) {
    if (has_table && (rc = LoadRows(db, path, values)) != SQLITE_OK) return fail(rc);
    sqlite3_close(db);
    return OpenResult::kReadOnly;
  }
  // WAL makes each commit atomic and lets a killed process leave a consistent file behind.
  if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", &answer)) != SQLITE_OK) return fail(rc);
  if (answer != "wal") return reject("cannot use a write-ahead log (journal mode " + answer + ")");
  // NORMAL: in WAL mode every commit is still atomic and survives a crash of the process; only a
  // power loss can roll back the last commits, and it never corrupts. FULL would fsync on every
  // frame that changed a setting, which can stall that frame; Save() syncs on purpose instead.
  if ((rc = Exec(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);
  if ((rc = Exec(db, kCreateTable)) != SQLITE_OK) return fail(rc);
  if ((rc = LoadRows(db, path, values)) != SQLITE_OK) return fail(rc);
  // Ours and sound: closing may fold the log back into the file again.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // A commit waits for another copy of the game only briefly: a frame must not stall, and a busy
  // commit is retried at the next one.
  sqlite3_busy_timeout(db, 100);
  *db_out = db;
  return OpenResult::kOk;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames the file, and its leftover log, out of the way. Never overwrites an earlier broken
// file: each one may hold a player's only copy of their settings.
bool MoveAside(const std::string& path, std::string* moved_to, std::string* why) {
  const std::string base = path + ".broken-" + Timestamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec) || fs::exists(target + "-journal", ec);
       ++n) {
    target = base + "-" + std::to_string(n);
  }
  fs::rename(path, target, ec);
  if (ec) {
    *why = ec.message();
    return false;
  }
  *moved_to = target;
  // A log or journal left beside a fresh file would be replayed into it.
  for (const char* suffix : {"-wal", "-journal"}) {
    const std::string log = path + suffix;
    if (!fs::exists(log, ec)) continue;
    fs::rename(log, target + suffix, ec);
    if (ec) fs::remove(log, ec);
    if (fs::exists(log, ec)) {
      *why = "cannot move " + log + " with it";
      return false;
    }
  }
  fs::remove(path + "-shm", ec);
  return true;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, std::string* notice) {
  std::string message;
  auto memory = [&](std::map<std::string, Value> values = {}) {
    message = OneLine(message);
    Warn(path, message);
    if (notice != nullptr) *notice = message;
    return std::unique_ptr<SettingsStore>(new SettingsStore(kMemory, nullptr, std::move(values)));
  };
  if (notice != nullptr) notice->clear();
  if (path == kMemory) return std::unique_ptr<SettingsStore>(new SettingsStore(kMemory, nullptr, {}));
  if (path.empty()) {
    message = "no settings file is available; settings will not be kept";
    return memory();
  }

  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  const bool existed = fs::exists(status);
  if (existed && !fs::is_regular_file(status)) {
    message = "settings path " + path + " is not a file; settings will not be kept";
    return memory();
  }

  sqlite3* db = nullptr;
  std::map<std::string, Value> values;
  std::string why;
  switch (TryOpen(path, &db, &values, &why)) {
    case OpenResult::kOk: {
      auto store = std::unique_ptr<SettingsStore>(new SettingsStore(path, db, std::move(values)));
      if (store->db_ != nullptr) return store;
      message = "cannot use settings file " + path + "; settings will not be kept";
      return memory();
    }
    case OpenResult::kReadOnly:
      message = "settings file " + path + " is read-only; changes will not be kept";
      return memory(std::move(values));
    case OpenResult::kBusy:
      message = "settings file " + path + " is in use (" + why + "); settings will not be kept";
      return memory();
    case OpenResult::kUnusable:
      break;
  }
  if (!existed) {
    message = "cannot create settings file " + path + " (" + why + "); settings will not be kept";
    return memory();
  }

  std::string moved_to, move_error;
  if (!MoveAside(path, &moved_to, &move_error)) {
    message = "settings file " + path + " cannot be read (" + why + ") nor moved aside (" + move_error +
              "); settings will not be kept";
    return memory();
  }
  std::string why_new;
  if (TryOpen(path, &db, &values, &why_new) == OpenResult::kOk) {
    auto store = std::unique_ptr<SettingsStore>(new SettingsStore(path, db, std::move(values)));
    if (store->db_ != nullptr) {
      message = "settings file " + path + " could not be read (" + why + "); moved it to " + moved_to +
                " and started with empty settings";
      message = OneLine(message);
      Warn(path, message);
      if (notice != nullptr) *notice = message;
      return store;
    }
    why_new = "cannot prepare statements";
  }
  message = "settings file " + path + " could not be read (" + why + "); moved it to " + moved_to +
            " but cannot create a new one (" + why_new + "); settings will not be kept";
  return memory();
}

SettingsStore::SettingsStore(std::string path, sqlite3* db, std::map<std::string, Value> values)
    : path_(std::move(path)), db_(db), values_(std::move(values)) {
  if (db_ != nullptr && !PrepareStatements()) {
    CloseDb();
    path_ = kMemory;
  }
}

SettingsStore::~SettingsStore() {
  Commit();
  CloseDb();
}

bool SettingsStore::PrepareStatements() {
  const auto prepare = [this](const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
  };
  // IMMEDIATE takes the write lock up front, so a busy file fails at BEGIN, not halfway through.
  return prepare("BEGIN IMMEDIATE", &begin_) && prepare("COMMIT", &commit_) &&
         prepare(
             "INSERT INTO settings(key, ival, sval) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET ival = excluded.ival, sval = excluded.sval",
             &upsert_) &&
         prepare("DELETE FROM settings WHERE key = ?1", &delete_);
}

void SettingsStore::CloseDb() {
  for (sqlite3_stmt** stmt : {&begin_, &commit_, &upsert_, &delete_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_ != nullptr) {
    [[maybe_unused]] const int rc = sqlite3_close(db_);
    assert(rc == SQLITE_OK && "a statement outlived the store");
    db_ = nullptr;
  }
}

int SettingsStore::GetInt(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const int* value = std::get_if<int>(&it->second);
  return value != nullptr ? *value : 0;
}

std::string SettingsStore::GetString(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return {};
  const std::string* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string();
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void SettingsStore::SetInt(const std::string& key, int value) {
  auto [it, inserted] = values_.try_emplace(key, value);
  if (!inserted) {
    // Games write the same value every frame; that must not cost a transaction.
    if (const int* old = std::get_if<int>(&it->second); old != nullptr && *old == value) return;
    it->second = value;
  }
  Dirty(key);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  auto [it, inserted] = values_.try_emplace(key, value);
  if (!inserted) {
    if (const auto* old = std::get_if<std::string>(&it->second); old != nullptr && *old == value) return;
    it->second = value;
  }
  Dirty(key);
}

void SettingsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) Dirty(key);
}

void SettingsStore::Dirty(const std::string& key) {
  if (db_ != nullptr) dirty_.insert(key);
}

void SettingsStore::Commit() {
  if (dirty_.empty() || db_ == nullptr) return;
  int rc = sqlite3_step(begin_);
  sqlite3_reset(begin_);
  if (rc != SQLITE_DONE) return OnWriteFailure(rc, "cannot start saving settings");

  for (const std::string& key : dirty_) {
    const auto it = values_.find(key);
    sqlite3_stmt* stmt = it == values_.end() ? delete_ : upsert_;
    // Explicit lengths: keys and strings may hold any bytes, NUL included.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (it != values_.end()) {
      if (const int* i = std::get_if<int>(&it->second)) {
        sqlite3_bind_int(stmt, 2, *i);
        sqlite3_bind_null(stmt, 3);
      } else {
        const auto& s = std::get<std::string>(it->second);
        sqlite3_bind_null(stmt, 2);
        sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) {
      if (sqlite3_get_autocommit(db_) == 0) Exec(db_, "ROLLBACK");
      return OnWriteFailure(rc, "cannot save settings");
    }
  }

  rc = sqlite3_step(commit_);
  sqlite3_reset(commit_);
  if (rc != SQLITE_DONE) {
    if (sqlite3_get_autocommit(db_) == 0) Exec(db_, "ROLLBACK");
    return OnWriteFailure(rc, "cannot save settings");
  }
  dirty_.clear();
  unsynced_ = true;
  if (failing_) {
    Warn(path_, "saving settings works again");
    failing_ = false;
  }
}

void SettingsStore::OnWriteFailure(int rc, const char* what) {
  const std::string why = Describe(db_, rc);
  if (Primary(rc) == SQLITE_CORRUPT || Primary(rc) == SQLITE_NOTADB) {
    // Retrying would fail every frame; the file is moved aside at the next start instead.
    Warn(path_, std::string(what) + ": the file is damaged (" + why +
                    "); settings are kept in memory only for the rest of this run");
    // Leave the damaged file as it is for the next start to move aside.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CloseDb();
    path_ = kMemory;
    dirty_.clear();
    return;
  }
  // Busy or full disks may clear up; the changes stay pending for the next commit.
  if (!failing_) Warn(path_, std::string(what) + " (" + why + "); will retry");
  failing_ = true;
}

void SettingsStore::Save() {
  Commit();
  if (db_ == nullptr || !dirty_.empty() || !unsynced_) return;
  // The checkpoint syncs the log and the database file, which NORMAL commits leave to the OS.
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    unsynced_ = false;
  } else if (!IsBusy(rc)) {
    OnWriteFailure(rc, "cannot flush settings to disk");
  }
}

std::vector<std::pair<std::string, SettingsStore::Value>> SettingsStore::All() const {
  return {values_.begin(), values_.end()};
}

const std::string& SettingsStore::Path() const { return path_; }

std::string DefaultSettingsPath() {
  char* folder = SDL_GetPrefPath("partygames", "partygames");
  if (folder == nullptr) return {};
  std::string path = std::string(folder) + "settings.db";
  SDL_free(folder);
  return path;
}

}  // namespace eng
