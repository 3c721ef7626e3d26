#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <sqlite3.h>
#include <signal.h>
#include <unistd.h>

#include <cassert>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMemory = ":memory:";
constexpr auto kRetryEvery = std::chrono::seconds(1);

// The kind lives in which column is non-null; the CHECK keeps a key to exactly one kind.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings("
    " key TEXT PRIMARY KEY NOT NULL,"
    " ival INTEGER,"
    " sval TEXT,"
    " CHECK ((ival IS NULL) <> (sval IS NULL)))";

// What a failing call says about the file.
enum class Failure {
  kDamaged,    // the file itself is broken: move it aside
  kBusy,       // another copy holds a lock
  kReadOnly,   // we may read but never write: a read-only file, folder or file system
  kTransient,  // a full disk or an I/O error: try again later, never cost the file
};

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

Failure Classify(sqlite3* db, int rc) {
  switch (Primary(rc)) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Failure::kDamaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Failure::kBusy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return Failure::kReadOnly;
    case SQLITE_CANTOPEN: {
      // A log or lock file that cannot be made beside the database: no right to, or no room.
      const int err = db != nullptr ? sqlite3_system_errno(db) : 0;
      return err == EACCES || err == EPERM || err == EROFS ? Failure::kReadOnly : Failure::kTransient;
    }
    default:
      return Failure::kTransient;
  }
}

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

// One row's value; false (with a warning) for rows that do not hold exactly one usable value: a
// hand-edited or foreign row must not stop the game from starting.
bool ReadValue(sqlite3_stmt* stmt, int first, const std::string& path, const std::string& key,
               SettingsStore::Value* out) {
  const int itype = sqlite3_column_type(stmt, first);
  const int stype = sqlite3_column_type(stmt, first + 1);
  if (itype == SQLITE_INTEGER && stype == SQLITE_NULL) {
    const sqlite3_int64 v = sqlite3_column_int64(stmt, first);
    if (v < INT_MIN || v > INT_MAX) {
      Warn(path, "ignoring setting \"" + key + "\": " + std::to_string(v) + " is out of range");
      return false;
    }
    *out = static_cast<int>(v);
    return true;
  }
  if (itype == SQLITE_NULL && stype == SQLITE_TEXT) {
    *out = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, first + 1)),
                       static_cast<size_t>(sqlite3_column_bytes(stmt, first + 1)));
    return true;
  }
  Warn(path, "ignoring setting \"" + key + "\": it holds no int or string");
  return false;
}

// Reads every row into `values`, or none when the table holds more than SettingsStore::kEagerRows
// (`partial` then says so): keys are then read one by one as the game asks for them.
int LoadRows(sqlite3* db, const std::string& path, std::map<std::string, SettingsStore::Value>* values,
             bool* partial) {
  values->clear();
  *partial = false;
  std::string count;
  const std::string countSql =
      "SELECT count(*) FROM (SELECT 1 FROM settings LIMIT " + std::to_string(SettingsStore::kEagerRows + 1) + ")";
  int rc = QueryText(db, countSql.c_str(), &count);
  if (rc != SQLITE_OK) return rc;
  if (std::atoi(count.c_str()) > SettingsStore::kEagerRows) {
    *partial = true;
    return SQLITE_OK;
  }
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT key, ival, sval FROM settings", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) {
      Warn(path, "ignoring a setting whose key is not text");
      continue;
    }
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    SettingsStore::Value v;
    if (ReadValue(stmt, 1, path, key, &v)) (*values)[key] = std::move(v);
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// "file:" URI of a path, for the read-only ways of opening it.
std::string FileUri(const std::string& path, const char* query) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  std::error_code ec;
  fs::path full = fs::absolute(path, ec);
  for (unsigned char c : (ec ? fs::path(path) : full).string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += char(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?" + query;
}

// What the file at a path turned out to be.
enum class Verdict { kOurs, kEmpty, kForeign, kDamaged, kBusy, kUnreadable };

struct Inspection {
  Verdict verdict = Verdict::kUnreadable;
  std::string why;
  sqlite3* reader = nullptr;  // kOurs: an open read-only connection, owned by the caller
  bool applicationIdSet = false;
};

// Reads the file without writing a byte: its header, its pages, whose it is. A read-only folder
// allows no lock files beside a write-ahead-logged file, so such a file is read as immutable.
Inspection Inspect(const std::string& path) {
  Inspection out;
  {
    std::error_code ec;
    if (fs::file_size(path, ec) == 0 && !ec) {  // SQLite's own new files start empty
      out.verdict = Verdict::kEmpty;
      return out;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      out.why = std::string("cannot open it: ") + std::strerror(errno);
      return out;
    }
    char header[16] = {};
    in.read(header, sizeof header);
    if (in.gcount() < 16 || std::memcmp(header, "SQLite format 3", 16) != 0) {
      out.verdict = Verdict::kDamaged;
      out.why = "it is not a database";
      return out;
    }
  }
  sqlite3* db = nullptr;
  int rc = SQLITE_OK;
  std::string answer;
  for (const char* query : {"mode=ro", "immutable=1"}) {
    sqlite3_close(db);
    db = nullptr;
    rc = sqlite3_open_v2(FileUri(path, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db, 1);
      sqlite3_busy_timeout(db, 1000);
      // Settings files are tiny, so a full page check at start-up is cheap and catches damage that
      // a plain read of the table would miss.
      rc = QueryText(db, "PRAGMA quick_check", &answer);
    }
    // No room or no right for the lock files beside it: read the file alone.
    if (rc == SQLITE_OK || Classify(db, rc) == Failure::kDamaged || Classify(db, rc) == Failure::kBusy) break;
  }
  auto fail = [&](int code) {
    out.why = Describe(db, code);
    switch (Classify(db, code)) {
      case Failure::kDamaged:
        out.verdict = Verdict::kDamaged;
        break;
      case Failure::kBusy:
        out.verdict = Verdict::kBusy;
        break;
      default:
        out.verdict = Verdict::kUnreadable;
    }
    sqlite3_close(db);
    return out;
  };
  if (rc != SQLITE_OK) return fail(rc);
  if (answer != "ok") {
    out.verdict = Verdict::kDamaged;
    out.why = "damaged: " + OneLine(answer);
    sqlite3_close(db);
    return out;
  }
  if ((rc = QueryText(db, "PRAGMA application_id", &answer)) != SQLITE_OK) return fail(rc);
  const long long id = std::atoll(answer.c_str());
  auto foreign = [&](std::string why) {
    out.verdict = Verdict::kForeign;
    out.why = std::move(why);
    sqlite3_close(db);
    return out;
  };
  if (id != 0 && id != SettingsStore::kApplicationId) {
    return foreign("it belongs to another program (application id " + std::to_string(id) + ")");
  }
  out.applicationIdSet = id != 0;
  // Before the id, our files held our table and its key index, nothing else.
  if ((rc = QueryText(db, "SELECT name FROM sqlite_schema WHERE tbl_name <> 'settings' LIMIT 1", &answer)) !=
      SQLITE_OK) {
    return fail(rc);
  }
  if (!answer.empty()) return foreign("it holds tables of another program, such as \"" + OneLine(answer) + "\"");
  if ((rc = QueryText(db, "SELECT name FROM sqlite_schema WHERE name = 'settings' AND type = 'table'", &answer)) !=
      SQLITE_OK) {
    return fail(rc);
  }
  if (!answer.empty()) {
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, ival, sval FROM settings", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) return foreign("its settings table is not ours: " + Describe(db, rc));
  }
  out.verdict = Verdict::kOurs;
  out.reader = db;
  return out;
}

// Opens the file for writing and readies it: write-ahead log, our table and id. On success the
// caller owns `*db_out`; otherwise it is closed and `rc`, `why` say what failed.
bool OpenForWriting(const std::string& path, bool create, sqlite3** db_out, int* rc_out, std::string* why,
                    Failure* failure) {
  *db_out = nullptr;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0), nullptr);
  auto fail = [&](int code) {
    *rc_out = code;
    *why = Describe(db, code);
    *failure = Classify(db, code);
    sqlite3_close(db);
    return false;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db, 1);
  // Closing would otherwise fold a leftover log into the file before it is known to be usable.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Another running copy of the game may hold a short write lock.
  sqlite3_busy_timeout(db, 1000);
  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY);
  std::string answer;
  // The id first: a new file is then ours from its first page on.
  if ((rc = QueryText(db, "PRAGMA application_id", &answer)) != SQLITE_OK) return fail(rc);
  if (std::atoll(answer.c_str()) == 0) {
    const std::string set = "PRAGMA application_id = " + std::to_string(SettingsStore::kApplicationId);
    if ((rc = Exec(db, set.c_str())) != SQLITE_OK) return fail(rc);
  }
  // WAL makes each commit atomic and lets a killed process leave a consistent file behind.
  if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", &answer)) != SQLITE_OK) return fail(rc);
  if (answer != "wal") {
    *rc_out = SQLITE_CANTOPEN;
    *why = "cannot use a write-ahead log (journal mode " + answer + ")";
    *failure = Failure::kReadOnly;
    sqlite3_close(db);
    return false;
  }
  // NORMAL: in WAL mode every commit is still atomic and survives a crash of the process; only a
  // power loss can roll back the last commits, and it never corrupts. FULL would fsync on every
  // frame that changed a setting, which can stall that frame; Save() syncs on purpose instead.
  if ((rc = Exec(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);
  if ((rc = Exec(db, kCreateTable)) != SQLITE_OK) return fail(rc);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // A commit waits for another copy of the game only briefly: a frame must not stall, and a busy
  // commit is retried at the next one.
  sqlite3_busy_timeout(db, 100);
  *db_out = db;
  return true;
}

// A new file is made whole under another name and linked into place, so a kill or a full disk
// never leaves a half-made file at the path, and a copy that gets there first keeps its file.
bool CreateFile(const std::string& path, std::string* why, Failure* failure) {
  const std::string temp = path + ".new-" + std::to_string(getpid());
  std::error_code ec;
  // Left by copies killed while making theirs.
  const fs::path folder = fs::path(path).parent_path().empty() ? fs::path(".") : fs::path(path).parent_path();
  const std::string stem = fs::path(path).filename().string() + ".new-";
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(stem, 0) != 0) continue;
    const std::string pid = name.substr(stem.size(), name.find('-', stem.size()) - stem.size());
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    if (::kill(pid_t(std::atol(pid.c_str())), 0) != 0 && errno == ESRCH) fs::remove(e.path(), ec);
  }
  fs::remove(temp, ec);
  sqlite3* db = nullptr;
  int rc = SQLITE_OK;
  if (!OpenForWriting(temp, true, &db, &rc, why, failure)) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(temp + suffix, ec);
    return false;
  }
  rc = sqlite3_close(db);  // folds the log into the file and removes it
  int err = 0;
  bool placed = false;
  if (rc == SQLITE_OK && !fs::exists(temp + "-wal", ec)) {
    placed = ::link(temp.c_str(), path.c_str()) == 0;
    err = placed ? 0 : errno;
    // Folders without hard links: a plain rename, unless another copy got there first.
    if (!placed && err != EEXIST && err != EACCES && err != EROFS && err != ENOSPC && !fs::exists(path, ec)) {
      placed = ::rename(temp.c_str(), path.c_str()) == 0;
      err = placed ? 0 : errno;
    }
  }
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(temp + suffix, ec);
  if (placed || err == EEXIST) return true;
  *why = rc != SQLITE_OK ? sqlite3_errstr(rc) : err != 0 ? std::strerror(err) : "its log stayed behind";
  *failure = err == EACCES || err == EPERM || err == EROFS ? Failure::kReadOnly : Failure::kTransient;
  return false;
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

// What Open hands the constructor.
struct SettingsStore::Opened {
  sqlite3* db = nullptr;
  bool writable = false;
  bool retry = false;
  bool partial = false;
  std::map<std::string, Value> values;
};

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, std::string* notice) {
  auto make = [&](std::string at, Opened opened, std::string message) {
    message = OneLine(message);
    if (!message.empty()) Warn(path, message);
    if (notice != nullptr) *notice = message;
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(at), std::move(opened)));
  };
  auto memory = [&](std::string message) { return make(kMemory, {}, std::move(message)); };
  if (notice != nullptr) notice->clear();
  if (path == kMemory) return memory("");
  if (path.empty()) return memory("no settings file is available; settings will not be kept");

  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    return memory("settings path " + path + " is not a file; settings will not be kept");
  }
  std::string why;
  Failure failure = Failure::kTransient;
  std::string moved_to;
  if (!fs::exists(status)) {
    if (!CreateFile(path, &why, &failure)) {
      return memory("cannot create settings file " + path + " (" + why + "); settings will not be kept");
    }
  }

  Inspection seen = Inspect(path);
  switch (seen.verdict) {
    case Verdict::kOurs:
    case Verdict::kEmpty:
      break;
    case Verdict::kForeign:
      return memory("settings file " + path + " is not a settings file of this game (" + seen.why +
                    "); it is left as it is and settings will not be kept");
    case Verdict::kBusy:
      return memory("settings file " + path + " is in use (" + seen.why + "); settings will not be kept");
    case Verdict::kUnreadable:
      return memory("settings file " + path + " cannot be read now (" + seen.why +
                    "); it is left as it is and settings will not be kept");
    case Verdict::kDamaged: {
      std::string move_error;
      if (!MoveAside(path, &moved_to, &move_error)) {
        return memory("settings file " + path + " is damaged (" + seen.why + ") and cannot be moved aside (" +
                      move_error + "); settings will not be kept");
      }
      why = seen.why;
      if (!CreateFile(path, &why, &failure)) {
        return memory("settings file " + path + " was damaged (" + seen.why + "); moved it to " + moved_to +
                      " but cannot create a new one (" + why + "); settings will not be kept");
      }
      break;
    }
  }
  const std::string damaged =
      moved_to.empty() ? ""
                       : "settings file " + path + " could not be read (" + why + "); moved it to " + moved_to +
                             " and started with empty settings";

  Opened opened;
  int rc = SQLITE_OK;
  std::string write_why;
  if (OpenForWriting(path, false, &opened.db, &rc, &write_why, &failure)) {
    sqlite3_close(seen.reader);
    opened.writable = true;
    if ((rc = LoadRows(opened.db, path, &opened.values, &opened.partial)) == SQLITE_OK) {
      auto store = make(path, std::move(opened), damaged);
      if (store->db_ != nullptr) return store;
      return memory("cannot use settings file " + path + "; settings will not be kept");
    }
    write_why = Describe(opened.db, rc);
    failure = Classify(opened.db, rc);
    sqlite3_close(opened.db);
    opened = {};
  }
  // Readable but not writable: read what the inspection saw, keep changes in memory.
  if (seen.reader == nullptr) {
    return memory("settings file " + path + " cannot be used (" + write_why + "); settings will not be kept");
  }
  opened.db = seen.reader;
  if (failure == Failure::kDamaged ||
      (rc = LoadRows(opened.db, path, &opened.values, &opened.partial)) != SQLITE_OK) {
    sqlite3_close(opened.db);
    return memory("settings file " + path + " cannot be read (" + write_why + "); it is left as it is and settings "
                  "will not be kept");
  }
  if (failure == Failure::kReadOnly) {
    return make(path, std::move(opened), "settings file " + path + " is read-only; changes will not be kept");
  }
  opened.retry = true;
  return make(path, std::move(opened),
              "cannot write settings file " + path + " now (" + write_why +
                  "); changes are kept in memory and saved once it works again");
}

SettingsStore::SettingsStore(std::string path, Opened opened)
    : path_(std::move(path)),
      db_(opened.db),
      writable_(opened.writable),
      retry_(opened.retry),
      partial_(opened.partial),
      values_(std::move(opened.values)) {
  if (db_ != nullptr && !PrepareStatements()) {
    CloseDb();
    path_ = kMemory;
    partial_ = false;
  }
  retryAt_ = std::chrono::steady_clock::now() + kRetryEvery;
}

SettingsStore::~SettingsStore() {
  Commit(true);
  if (!dirty_.empty() && (writable_ || retry_)) {
    Warn(path_, std::to_string(dirty_.size()) + " changed setting(s) could not be saved");
  }
  CloseDb();
}

bool SettingsStore::PrepareStatements() {
  const auto prepare = [this](const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
  };
  if (!prepare("SELECT ival, sval FROM settings WHERE key = ?1", &select_)) return false;
  if (!writable_) return true;
  // IMMEDIATE takes the write lock up front, so a busy file fails at BEGIN, not halfway through.
  return prepare("BEGIN IMMEDIATE", &begin_) && prepare("COMMIT", &commit_) &&
         prepare(
             "INSERT INTO settings(key, ival, sval) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET ival = excluded.ival, sval = excluded.sval",
             &upsert_) &&
         prepare("DELETE FROM settings WHERE key = ?1", &delete_);
}

void SettingsStore::CloseDb() {
  for (sqlite3_stmt** stmt : {&begin_, &commit_, &upsert_, &delete_, &select_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_ != nullptr) {
    [[maybe_unused]] const int rc = sqlite3_close(db_);
    assert(rc == SQLITE_OK && "a statement outlived the store");
    db_ = nullptr;
  }
  writable_ = false;
}

const SettingsStore::Value* SettingsStore::Lookup(const std::string& key) const {
  if (auto it = values_.find(key); it != values_.end()) return &it->second;
  if (!partial_ || select_ == nullptr || absent_.count(key) != 0) return nullptr;
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  Value v;
  const bool found = sqlite3_step(select_) == SQLITE_ROW && ReadValue(select_, 0, path_, key, &v);
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  if (!found) {
    absent_.insert(key);
    return nullptr;
  }
  return &(values_[key] = std::move(v));
}

int SettingsStore::GetInt(const std::string& key) const {
  const Value* v = Lookup(key);
  const int* value = v != nullptr ? std::get_if<int>(v) : nullptr;
  return value != nullptr ? *value : 0;
}

std::string SettingsStore::GetString(const std::string& key) const {
  const Value* v = Lookup(key);
  const std::string* value = v != nullptr ? std::get_if<std::string>(v) : nullptr;
  return value != nullptr ? *value : std::string();
}

bool SettingsStore::HasKey(const std::string& key) const { return Lookup(key) != nullptr; }

void SettingsStore::SetInt(const std::string& key, int value) {
  // Games write the same value every frame; that must not cost a transaction.
  if (const Value* old = Lookup(key); old != nullptr && std::get_if<int>(old) != nullptr && std::get<int>(*old) == value)
    return;
  values_[key] = value;
  absent_.erase(key);
  Dirty(key);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  if (const Value* old = Lookup(key);
      old != nullptr && std::get_if<std::string>(old) != nullptr && std::get<std::string>(*old) == value)
    return;
  values_[key] = value;
  absent_.erase(key);
  Dirty(key);
}

void SettingsStore::DeleteKey(const std::string& key) {
  if (Lookup(key) == nullptr) return;
  values_.erase(key);
  if (partial_) absent_.insert(key);
  Dirty(key);
}

void SettingsStore::Dirty(const std::string& key) {
  if (path_ != kMemory) dirty_.insert(key);
}

void SettingsStore::Commit() { Commit(false); }

void SettingsStore::Commit(bool force) {
  if (dirty_.empty()) return;
  const auto now = std::chrono::steady_clock::now();
  if ((failing_ || retry_) && !force && now < retryAt_) return;
  retryAt_ = now + kRetryEvery;
  if (retry_) {
    // The file could be read but not written at open; it may take writes now.
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    std::string why;
    Failure failure = Failure::kTransient;
    if (!OpenForWriting(path_, false, &db, &rc, &why, &failure)) {
      if (failure == Failure::kDamaged) {
        retry_ = false;
        dirty_.clear();
      }
      return;
    }
    CloseDb();
    db_ = db;
    writable_ = true;
    retry_ = false;
    if (!PrepareStatements()) {
      CloseDb();
      path_ = kMemory;
      partial_ = false;
      dirty_.clear();
      return;
    }
    Warn(path_, "saving settings works again");
  }
  if (db_ == nullptr || !writable_) return;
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
    partial_ = false;
    dirty_.clear();
    return;
  }
  // Busy or full disks may clear up; the changes stay pending for a later commit.
  if (!failing_) Warn(path_, std::string(what) + " (" + why + "); will retry");
  failing_ = true;
}

void SettingsStore::Save() {
  Commit(true);
  if (db_ == nullptr || !writable_ || !dirty_.empty() || !unsynced_) return;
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
