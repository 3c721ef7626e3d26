/*
 * Checks SettingsStore from the outside: values set through one store are read back through a
 * second one opened on the same path, or the file is inspected with plain SQLite calls and byte
 * comparisons. Each test gets a temporary folder from the fixture, and most end a store's life in
 * an inner block because its destructor writes what is still pending. Damaged files, foreign
 * databases, missing permissions, full disks and killed processes are set up first, then the tests
 * check the notice, the path in use, the values and what became of the file.
 */
#include "engine/store/store.h"

#include "FullDiskVfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <random>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using eng::SettingsStore;

namespace {

// Reads raw bytes, zeros included. A file that cannot be opened gives an empty string, not a
// failure.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Logs moved along with a broken file carry the same mark, so they are left out and each broken
// store counts once. The order is that of the directory listing, which is unspecified.
std::vector<fs::path> BrokenFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".broken-") != std::string::npos && name.find("-wal") == std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// What a direct, independent connection sees in the file.
std::string IntegrityCheck(const fs::path& path) {
  sqlite3* db = nullptr;
  // Stays in place when a step fails before a row is read, so a failure cannot pass for "ok".
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  // SQLite may hand out a handle even when opening fails, so it is closed on both paths; closing
  // null does nothing.
  sqlite3_close(db);
  return result;
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "pg-store-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so tmpl holds the real folder name
    // afterwards.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = (dir_ / "settings.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Opens the test file and expects it to open cleanly.
  std::unique_ptr<SettingsStore> OpenClean() {
    // Starts non-empty, so the check below also proves that Open() clears the notice when all is
    // well.
    std::string notice = "unset";
    auto store = SettingsStore::Open(path_, &notice);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(store->Path(), path_);
    return store;
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(SettingsStoreTest, AbsentKeysReadAsDefaults) {
  auto store = OpenClean();
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetString("missing"), "");
  EXPECT_FALSE(store->HasKey("missing"));
  EXPECT_TRUE(store->All().empty());
}

// Asking for the wrong kind gives that kind's default, not a conversion. The last change to "j" is
// not committed here, so the 7 read after reopening was written by the destructor.
TEST_F(SettingsStoreTest, KeyHoldsOneKindAtATimeAcrossReopen) {
  {
    auto store = OpenClean();
    store->SetInt("k", 5);
    EXPECT_EQ(store->GetInt("k"), 5);
    EXPECT_EQ(store->GetString("k"), "");
    store->Commit();
    store->SetString("k", "five");  // replaces the committed int
    EXPECT_EQ(store->GetInt("k"), 0);
    EXPECT_EQ(store->GetString("k"), "five");
    store->Commit();
    store->SetString("j", "x");
    store->Commit();
    store->SetInt("j", 7);  // and the other way round
  }
  auto store = OpenClean();
  EXPECT_EQ(store->GetString("k"), "five");
  EXPECT_EQ(store->GetInt("k"), 0);
  EXPECT_EQ(store->GetInt("j"), 7);
  EXPECT_EQ(store->GetString("j"), "");
}

TEST_F(SettingsStoreTest, DeleteKeyRemovesCommittedAndPendingValues) {
  {
    auto store = OpenClean();
    store->SetInt("committed", 1);
    store->SetString("kept", "yes");
    store->Commit();
    store->DeleteKey("committed");
    EXPECT_FALSE(store->HasKey("committed"));
    EXPECT_EQ(store->GetInt("committed"), 0);
    store->SetInt("pending", 2);  // never reaches the file
    store->DeleteKey("pending");
    store->DeleteKey("never-there");
    store->SetInt("revived", 3);
    store->Commit();
    // The delete and the new value meet in one commit: the pending delete must not win over the
    // later set, so 4 is expected after reopening.
    store->DeleteKey("revived");
    store->SetInt("revived", 4);  // deleted and set again before the commit
    store->Save();
  }
  auto store = OpenClean();
  using V = SettingsStore::Value;
  // The whole list is compared, so a deleted key that came back, or "pending" reaching the file,
  // would fail too.
  const std::vector<std::pair<std::string, V>> expected{{"kept", V{"yes"}}, {"revived", V{4}}};
  EXPECT_EQ(store->All(), expected);
}

TEST_F(SettingsStoreTest, ValuesSurviveReopenExactly) {
  using V = SettingsStore::Value;
  // Kept in byte order of the keys, as All() is compared with it directly: "Key" precedes
  // "embedded" because capitals sort before small letters. Strings with a zero byte are given a
  // length, or they would end at the zero.
  const std::vector<std::pair<std::string, V>> values{
      {"", V{1}},  // empty key is still a key
      {"Key", V{INT_MIN}},
      {"embedded", V{std::string("a\0b", 3)}},
      {"empty", V{std::string()}},
      {"key", V{INT_MAX}},  // case matters
      {"quote", V{"it's'; DROP TABLE settings; --"}},
      {"unicode \xE3\x82\xAD", V{"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE4\xBD\xA0\xE5\xA5\xBD"}},
      {std::string("z\0", 2), V{-1}},
  };
  {
    auto store = OpenClean();
    for (const auto& [key, value] : values) {
      if (const int* i = std::get_if<int>(&value)) {
        store->SetInt(key, *i);
      } else {
        store->SetString(key, std::get<std::string>(value));
      }
    }
    EXPECT_EQ(store->All(), values);  // sorted by key, as given
    // No Commit(): the destructor must write them.
  }
  auto store = OpenClean();
  EXPECT_EQ(store->All(), values);
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(IntegrityCheck(path_), "ok");
}

TEST_F(SettingsStoreTest, MemoryStoreKeepsNothing) {
  std::string notice = "unset";
  {
    auto store = SettingsStore::Open(":memory:", &notice);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(store->Path(), ":memory:");
    store->SetInt("a", 1);
    store->Save();
    EXPECT_EQ(store->GetInt("a"), 1);
  }
  // A second memory store starts empty, although it has the same path. It also shows that the
  // notice pointer may be null.
  EXPECT_FALSE(SettingsStore::Open(":memory:", nullptr)->HasKey("a"));
}

// Each case leaves a file at the store's path that is not a usable store.
struct BrokenCase {
  const char* name;
  // Gets the path the store will be opened on and must leave the broken file there, with its log
  // if it has one.
  std::function<void(const std::string& path)> make;
};

// Found by GoogleTest through its name; without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// A real store of several pages, closed cleanly.
void MakeRealStore(const std::string& path) {
  auto store = SettingsStore::Open(path, nullptr);
  // 300 values of 100 characters are 30000 bytes, more than seven pages of 4096, so cutting or
  // overwriting a part leaves other pages intact. The store is written and closed when this
  // function returns.
  for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
}

const BrokenCase kBrokenCases[] = {
    {"RandomBytes",
     [](const std::string& path) {
       // A fixed seed gives the same bytes on every run, so a failure can be repeated.
       std::mt19937 rng(7);
       std::string bytes(8192, '\0');
       for (char& c : bytes) c = static_cast<char>(rng());
       WriteFile(path, bytes);
     }},
    {"TextFile", [](const std::string& path) { WriteFile(path, "volume=3\nlanguage=en\n"); }},
    {"TruncatedInHeader",
     [](const std::string& path) {
       MakeRealStore(path);
       // An SQLite header is 100 bytes long, so 60 bytes end inside it.
       fs::resize_file(path, 60);
     }},
    {"TruncatedInPages",
     [](const std::string& path) {
       MakeRealStore(path);
       // Here the header survives whole, but pages it counts on are gone.
       fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"DamagedKeyIndex",
     [](const std::string& path) {
       // Reading the table alone would not notice; the first write of a key would.
       MakeRealStore(path);
       sqlite3* db = nullptr;
       sqlite3_open(path.c_str(), &db);
       sqlite3_stmt* stmt = nullptr;
       // The index that SQLite keeps for the primary key; its root page number tells which part of
       // the file to damage.
       sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'", -1, &stmt, nullptr);
       ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
       const int page = sqlite3_column_int(stmt, 0);
       sqlite3_finalize(stmt);
       sqlite3_close(db);
       std::string bytes = ReadFile(path);
       ASSERT_GE(bytes.size(), static_cast<size_t>(page) * 4096);
       // SQLite numbers pages from 1, so page 3 would be bytes 8192 to 12287. The size check above
       // makes sure the fill stays inside the string.
       std::fill_n(bytes.begin() + (page - 1) * 4096, 4096, '\x5a');
       WriteFile(path, bytes);
     }},
    {"GarbageWithLog",
     [](const std::string& path) {
       // A log of committed changes beside a main file that is now garbage. The change touches
       // one table page only, so the log cannot stand in for the damaged header; it must go with
       // the file, not be replayed into the fresh store.
       MakeRealStore(path);
       std::string log;
       {
         auto store = SettingsStore::Open(path, nullptr);
         store->SetString("key0", std::string(100, 'b'));
         store->Commit();
         // Read while the store is still open: closing the last connection moves the log into the
         // main file and deletes it. That is why it is written back only after this block.
         log = ReadFile(path + "-wal");
         ASSERT_FALSE(log.empty());
       }
       WriteFile(path, std::string(4096, 'x'));
       WriteFile(path + "-wal", log);
     }},
};

class BrokenFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFileTest, IsMovedAsideAndAFreshStoreIsUsed) {
  GetParam().make(path_);
  // Both copies are taken before Open() moves the files, so they can be compared with what is set
  // aside.
  const std::string original = ReadFile(path_);
  const std::string original_log = fs::exists(path_ + "-wal") ? ReadFile(path_ + "-wal") : "";
  std::string notice;
  {
    auto store = SettingsStore::Open(path_, &notice);
    EXPECT_EQ(store->Path(), path_);
    EXPECT_TRUE(store->All().empty());
    store->SetInt("fresh", 1);
  }
  const auto broken = BrokenFiles(dir_);
  ASSERT_EQ(broken.size(), 1u);
  // Compared inside EXPECT_TRUE so that a failure does not print thousands of binary bytes.
  EXPECT_TRUE(ReadFile(broken[0]) == original);  // nothing lost, not even touched
  if (!original_log.empty()) {
    EXPECT_TRUE(ReadFile(broken[0].string() + "-wal") == original_log);
  }
  // The notice has to name the new place of the file, or the user could not find it, and it has to
  // stay on one line.
  EXPECT_NE(notice.find(broken[0].string()), std::string::npos) << notice;
  EXPECT_EQ(notice.find('\n'), std::string::npos);

  auto store = OpenClean();  // the fresh store works and persists
  EXPECT_EQ(store->GetInt("fresh"), 1);
  // Only "fresh" may be there: a log replayed into the new store would have brought old keys back.
  EXPECT_EQ(store->All().size(), 1u);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, BreakingTwiceKeepsBothBrokenFiles) {
  // Both breaks usually fall in the same second, so their names would collide.
  WriteFile(path_, "first garbage, long enough to not be a database header at all........");
  // reset() closes the store at once, so the path is free to be overwritten by the next garbage.
  SettingsStore::Open(path_, nullptr).reset();
  WriteFile(path_, "second garbage, long enough to not be a database header at all.......");
  SettingsStore::Open(path_, nullptr).reset();
  const auto broken = BrokenFiles(dir_);
  ASSERT_EQ(broken.size(), 2u);
  // Two files with different contents prove that the second move did not replace the first.
  EXPECT_TRUE(ReadFile(broken[0]) != ReadFile(broken[1]));
}

TEST_F(SettingsStoreTest, UnusablePathFallsBackToMemory) {
  fs::create_directory(dir_ / "folder");
  for (const std::string& path :
       {(dir_ / "missing" / "settings.db").string(), (dir_ / "folder").string(), std::string()}) {
    SCOPED_TRACE(path);
    std::string notice;
    auto store = SettingsStore::Open(path, &notice);
    EXPECT_FALSE(notice.empty());
    EXPECT_EQ(store->Path(), ":memory:");
    store->SetString("still", "works");
    store->Commit();
    EXPECT_EQ(store->GetString("still"), "works");
  }
  // Falling back must leave no traces: the missing folder is not created, and the folder that took
  // the file's place is neither filled nor moved aside.
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
  EXPECT_TRUE(BrokenFiles(dir_).empty());
}

TEST_F(SettingsStoreTest, FileDamagedWhileRunningLeavesAWorkingMemoryStore) {
  auto store = OpenClean();
  store->SetInt("before", 1);
  store->Commit();
  {
    // Another writer moves everything into the main file, which is then overwritten.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    // The truncating checkpoint also empties the log. Otherwise the store could go on reading good
    // pages from there and not notice the damage.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    WriteFile(path_, std::string(8192, 'x'));
  }
  ::testing::internal::CaptureStderr();
  // This commit is the one that meets the garbage. The later calls have to work on the memory
  // store that replaced the file.
  store->SetInt("after", 2);
  store->Commit();
  store->SetString("later", "x");
  store->Save();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("damaged"), std::string::npos) << log;
  EXPECT_EQ(store->Path(), ":memory:");
  // Committed to the file that is now lost, so it can only come from the values the store holds in
  // memory.
  EXPECT_EQ(store->GetInt("before"), 1);
  EXPECT_EQ(store->GetInt("after"), 2);
  EXPECT_EQ(store->GetString("later"), "x");
  store.reset();
  EXPECT_TRUE(ReadFile(path_) == std::string(8192, 'x'));  // left for the next start to move aside
}

TEST_F(SettingsStoreTest, BadRowsAreSkippedNotFatal) {
  // Creates a valid file with its table, for the plain connection to insert into.
  OpenClean().reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  // Only 'good' fits the store: 4294967296 is 2^32 and too large for an int, 1.5 is not whole, and
  // the last value is a blob. Cutting the big number down to 32 bits would wrongly give 0.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO settings VALUES('good', 3, NULL), ('big', 4294967296, NULL),"
                         " ('real', 1.5, NULL), ('blob', NULL, x'00ff')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  auto store = OpenClean();
  EXPECT_EQ(store->GetInt("good"), 3);
  EXPECT_EQ(store->All().size(), 1u);
  store->SetInt("big", 5);  // a bad row is replaced by a good one
  store.reset();
  EXPECT_EQ(OpenClean()->GetInt("big"), 5);
}

// The frame a child writes: every key carries the frame number, and "odd" exists on odd frames
// only, so a torn commit shows as keys that disagree.
constexpr int kFrameKeys = 6;

// Frame 3 sets k0 to k5 to 3, "s" to "3" and "odd" to 3; frame 4 overwrites those with 4 and
// deletes "odd". Each commit therefore mixes sets and deletes, and half a frame can be told from a
// whole one.
void WriteFrame(SettingsStore& store, int frame) {
  for (int k = 0; k < kFrameKeys; ++k) store.SetInt("k" + std::to_string(k), frame);
  store.SetString("s", std::to_string(frame));
  if (frame % 2 == 1) {
    store.SetInt("odd", frame);
  } else {
    store.DeleteKey("odd");
  }
  store.SetInt("frame", frame);
}

// Runs in the forked child until it is killed. It leaves through _exit, so neither destructors nor
// the test framework's cleanup run a second time in the child. The codes tell the parent what went
// wrong: 3 for a store that did not open cleanly, 4 for an unexpected starting frame, 5 for never
// having been killed.
[[noreturn]] void RunFrames(const std::string& path, std::atomic<int>* committed) {
  std::string notice;
  auto store = SettingsStore::Open(path, &notice);
  if (!notice.empty() || store->Path() != path) _exit(3);
  // The parent stores the frame it found after each kill, so a child must start from exactly that
  // number.
  if (store->GetInt("frame") != committed->load()) _exit(4);
  // Ends the child by itself should the parent die before killing it.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int frame = store->GetInt("frame") + 1; std::chrono::steady_clock::now() < give_up; ++frame) {
    WriteFrame(*store, frame);
    store->Commit();
    // Published after Commit() returns, so the shared number can lag behind the file by one frame
    // but not run ahead of it.
    committed->store(frame);
  }
  _exit(5);
}

TEST_F(SettingsStoreTest, KilledWriterLeavesTheLastCommittedFrame) {
  // Shared with the child, which publishes each frame once Commit() has returned.
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  // Built inside the shared mapping before the first fork; an ordinary variable would be copied
  // and the child's stores would not reach the parent.
  auto* committed = new (shared) std::atomic<int>(0);

  // A new seed each time varies the moments of the kills, and the trace shows it when a check
  // fails.
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delay_us(0, 30000);
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunFrames(path_, committed);
    // On a loaded machine a copy may need longer to get its first frame in: wait longer each run
    // until one has, or the kills would prove nothing.
    const int ramp_us = committed->load() == 0 ? run * 10000 : 0;
    // With no frame published by run 12, the wait is 120 ms plus a random 0 to 30 ms. Once a frame
    // is in, only the random part remains.
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng) + ramp_us));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so it no longer writes or holds locks when the file is
    // inspected.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that left by itself did so with one of the codes of RunFrames, which is shown here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

    if (!fs::exists(path_)) {  // killed while making the file: nothing half-made is left
      ASSERT_EQ(committed->load(), 0);
      continue;
    }
    ASSERT_EQ(IntegrityCheck(path_), "ok");
    auto store = OpenClean();
    const int frame = store->GetInt("frame");
    // The commit after the last published one may have landed before the kill.
    ASSERT_GE(frame, committed->load());
    // With 17 published, the file may hold 17, or 18 if the kill fell between Commit() and the
    // publishing. Less means a lost commit.
    ASSERT_LE(frame, committed->load() + 1);
    for (int k = 0; k < kFrameKeys; ++k) ASSERT_EQ(store->GetInt("k" + std::to_string(k)), frame) << k;
    // Frame 0 means the file was made but no frame landed, so "s" is absent and reads as empty.
    ASSERT_EQ(store->GetString("s"), frame == 0 ? "" : std::to_string(frame));
    ASSERT_EQ(store->HasKey("odd"), frame % 2 == 1);
    // Takes over a frame that was committed but not published, or the next child would exit with
    // 4.
    committed->store(frame);
  }
  // Without frames written, the kills proved nothing.
  EXPECT_GT(committed->load(), 0);
  // The next start clears what copies killed while making the file left behind.
  OpenClean();
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().find(".new-"), std::string::npos) << "a file half-made by a killed copy";
  munmap(shared, sizeof(std::atomic<int>));
}

TEST_F(SettingsStoreTest, DefaultPathIsInThePerUserFolder) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied, because the pointer from getenv may become invalid once the variable is changed.
  const std::string saved = old != nullptr ? old : "";
  setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  const fs::path path = eng::DefaultSettingsPath();
  // Restored before any check. A variable that was not set is removed again, as an empty one is
  // not the same.
  old != nullptr ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(path.filename(), "settings.db");
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(path.string().rfind(dir_.string(), 0), 0u) << path;
  EXPECT_TRUE(fs::is_directory(path.parent_path()));
}


// ---- files that are not ours, or not writable, or not writable for now ----

// Runs SQL on a file with a plain connection of another program.
void Sql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves this helper only; the calling test runs on, marked as failed.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

struct ForeignCase {
  const char* name;
  const char* sql;
  // A part of the notice that shows the file was refused for the right reason.
  const char* says;
};

// An unknown application id is enough to refuse a file, even one without tables. A table called
// settings is not enough to accept one: its columns must match and no other table may stand beside
// it.
TEST_F(SettingsStoreTest, DatabaseOfAnotherProgramIsNeverWritten) {
  const ForeignCase cases[] = {
      {"other tables", "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3);",
       "tables of another program"},
      {"our table beside others",
       "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, ival INTEGER, sval TEXT); CREATE TABLE notes(t TEXT);",
       "tables of another program"},
      {"a settings table of its own", "CREATE TABLE settings(name TEXT, data BLOB);", "settings table is not ours"},
      {"another program's id", "PRAGMA application_id = 1234; CREATE TABLE settings(key TEXT, ival, sval);",
       "application id 1234"},
      {"another program's id, no tables", "PRAGMA application_id = 77; PRAGMA user_version = 1;", "application id 77"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The refused file of the previous case is still there, as it must be, so it is removed before
    // the next one is made.
    fs::remove(path_);
    Sql(path_, c.sql);
    const std::string before = ReadFile(path_);
    std::string notice;
    {
      auto store = SettingsStore::Open(path_, &notice);
      EXPECT_EQ(store->Path(), ":memory:");
      EXPECT_TRUE(store->All().empty());
      store->SetInt("AudioCheck", 1);  // the game runs on, in memory
      store->Save();
      EXPECT_EQ(store->GetInt("AudioCheck"), 1);
    }
    EXPECT_NE(notice.find(c.says), std::string::npos) << notice;
    EXPECT_NE(notice.find("left as it is"), std::string::npos) << notice;
    EXPECT_TRUE(ReadFile(path_) == before) << "the file's bytes are unchanged";
    // Switching the file to a log would already be a write, so not even the log may appear.
    EXPECT_FALSE(fs::exists(path_ + "-wal"));
    EXPECT_TRUE(BrokenFiles(dir_).empty());
  }
}

TEST_F(SettingsStoreTest, OurFilesCarryTheApplicationIdAndOlderOnesAreStillOurs) {
  // The temporary store is destroyed at the end of the statement, which writes the value and
  // closes the file.
  OpenClean()->SetInt("a", 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(stmt, 0), SettingsStore::kApplicationId);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  // A file made before the id existed: our table only, id 0.
  Sql(path_, "PRAGMA application_id = 0");
  EXPECT_EQ(OpenClean()->GetInt("a"), 1);
  // An empty file, as a crashed first start may leave.
  fs::remove(path_);
  WriteFile(path_, "");
  OpenClean()->SetInt("b", 2);
  EXPECT_EQ(OpenClean()->GetInt("b"), 2);
}

// A store of a few values, closed cleanly.
void MakeStore(const std::string& path) {
  auto store = SettingsStore::Open(path, nullptr);
  store->SetInt("AudioCheck", 1);
  store->SetString("Language", "Deutsch");
}

void ExpectValuesOfMakeStore(const SettingsStore& store) {
  EXPECT_EQ(store.GetInt("AudioCheck"), 1);
  EXPECT_EQ(store.GetString("Language"), "Deutsch");
}

// Asks the system instead of reading the mode bits, since root passes whatever they say.
bool CanWrite(const fs::path& p) { return access(p.c_str(), W_OK) == 0; }

// A file in a folder or file that cannot be written is read; root may write anyway, and then does.
TEST_F(SettingsStoreTest, UnwritableFileOrFolderIsReadAndLeftAsItIs) {
  for (bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
    const fs::path sub = dir_ / (folder ? "ro-folder" : "ro-file");
    fs::create_directory(sub);
    const std::string path = (sub / "settings.db").string();
    MakeStore(path);
    // 0555 still lets the folder be entered and listed but allows no new file, so no log can be
    // made beside the database. 0444 protects the file itself.
    chmod((folder ? sub : fs::path(path)).c_str(), folder ? 0555 : 0444);
    const bool writable = folder ? CanWrite(sub) : CanWrite(path);  // root
    const std::string before = ReadFile(path);
    std::string notice;
    {
      auto store = SettingsStore::Open(path, &notice);
      ExpectValuesOfMakeStore(*store);
      store->SetInt("AudioCheck", 0);
      store->Commit();
      EXPECT_EQ(store->GetInt("AudioCheck"), 0);
      // The new value is visible either way; Unsaved() tells whether it exists in memory alone.
      EXPECT_EQ(store->Unsaved(), !writable);
    }
    // Permissions come back before the checks, because TearDown could not delete files from a
    // read-only folder.
    chmod(sub.c_str(), 0755);
    chmod(path.c_str(), 0644);
    if (writable) {
      EXPECT_EQ(notice, "");
      EXPECT_EQ(SettingsStore::Open(path, nullptr)->GetInt("AudioCheck"), 0);
    } else {
      EXPECT_NE(notice.find("read-only; changes will not be kept"), std::string::npos) << notice;
      EXPECT_TRUE(ReadFile(path) == before);
      EXPECT_TRUE(BrokenFiles(sub).empty());
    }
  }
}

// Fills the file system of `folder` to the last byte; returns the filler to delete.
fs::path FillUp(const fs::path& folder) {
  const fs::path filler = folder / "filler";
  std::ofstream out(filler, std::ios::binary);
  std::string block(4096, 'f');
  // Flushing after each block brings the error out at once; buffered data would let the loop run
  // on after the disk is full.
  while (out.write(block.data(), std::streamsize(block.size())) && out.flush()) {
  }
  return filler;
}

// The file system under the test: a simulated one, or a small real one when we may mount it.
enum class Disk { kSimulated, kTmpfs };

class FullDiskTest : public SettingsStoreTest, public ::testing::WithParamInterface<Disk> {
 protected:
  void SetUp() override {
    SettingsStoreTest::SetUp();
    if (GetParam() == Disk::kSimulated) {
      vfs_ = std::make_unique<store_test::FullDiskVfs>();
      return;
    }
    // A mount of our own, in a mount namespace of our own, so nothing outlives the test.
    static const bool ownNamespace = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE,
                                                                        nullptr) == 0;
    // The mount hides the empty test folder, so path_ now lies on a file system of 256 KiB, which
    // FillUp can fill quickly.
    if (!ownNamespace || mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=256k") != 0)
      GTEST_SKIP() << "cannot mount a small file system here (not root?); the simulated disk stands in";
    // Set only after the mount succeeded, so TearDown of a skipped test does not unmount anything.
    mounted_ = true;
  }
  void TearDown() override {
    // Gives SQLite its usual file system back; the test body has ended, so its stores are closed.
    // The unmount must precede the base TearDown, which cannot remove a folder that is still a
    // mount point.
    vfs_.reset();
    if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
    SettingsStoreTest::TearDown();
  }
  void Fill() {
    if (vfs_) vfs_->full = true;
    else filler_ = FillUp(dir_);
  }
  void Free() {
    if (vfs_) vfs_->full = false;
    else fs::remove(filler_);
  }
  // Null when the test runs on the real mount; Fill() and Free() choose their way by it.
  std::unique_ptr<store_test::FullDiskVfs> vfs_;
  bool mounted_ = false;
  fs::path filler_;
};

TEST_P(FullDiskTest, SoundFileIsKeptAndChangesAreSavedOnceThereIsRoom) {
  MakeStore(path_);
  const std::string before = ReadFile(path_);
  Fill();
  std::string notice;
  auto store = SettingsStore::Open(path_, &notice);
  EXPECT_NE(notice.find("changes are kept in memory and saved once it works again"), std::string::npos) << notice;
  EXPECT_EQ(store->Path(), path_);
  ExpectValuesOfMakeStore(*store);
  EXPECT_TRUE(BrokenFiles(dir_).empty()) << "a full disk never costs the file";
  // Opening on a full disk must leave the file byte for byte as it was, not only readable.
  EXPECT_TRUE(ReadFile(path_) == before);

  ::testing::internal::CaptureStderr();
  store->SetString("Language", "French");
  store->Save();
  // A second change after a failed save: both must be remembered, not just the latest.
  store->SetInt("RateCount", 2);
  store->Save();
  EXPECT_TRUE(store->Unsaved());
  EXPECT_EQ(store->GetString("Language"), "French");

  Free();
  // A single Save() after room is made has to write everything held back, without reopening the
  // store.
  store->Save();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(store->Unsaved());
  EXPECT_NE(log.find("works again"), std::string::npos) << log;
  store.reset();
  auto again = OpenClean();
  EXPECT_EQ(again->GetString("Language"), "French");
  EXPECT_EQ(again->GetInt("RateCount"), 2);
  // Was not changed during the failure, so it shows that the retry did not drop older values.
  EXPECT_EQ(again->GetInt("AudioCheck"), 1);
}

TEST_P(FullDiskTest, WritesFailingWhileRunningAreReportedOnceAndRetried) {
  auto store = OpenClean();
  store->SetInt("before", 1);
  store->Commit();
  Fill();
  ::testing::internal::CaptureStderr();
  for (int frame = 0; frame < 5; ++frame) {
    store->SetInt("frame", frame);
    store->Save();
  }
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(store->Path(), path_);
  size_t reports = 0;
  // Moves one character past each match before searching again, so a report is not counted twice.
  // Five failed saves must give one.
  for (size_t at = 0; (at = log.find("will retry", at)) != std::string::npos; ++at) ++reports;
  EXPECT_EQ(reports, 1u) << log;
  Free();
  store->Save();
  store.reset();
  auto again = OpenClean();
  EXPECT_EQ(again->GetInt("before"), 1);
  // The last of the values 0 to 4 set while the disk was full.
  EXPECT_EQ(again->GetInt("frame"), 4);
  EXPECT_TRUE(BrokenFiles(dir_).empty());
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTest, ::testing::Values(Disk::kSimulated, Disk::kTmpfs),
                         [](const auto& info) { return info.param == Disk::kSimulated ? "Simulated" : "Tmpfs"; });

TEST_F(SettingsStoreTest, HugeFileIsReadOnlyForTheKeysAskedFor) {
  OpenClean()->SetInt("AudioCheck", 1);
  std::string sql = "BEGIN;";
  // Ten rows more than kEagerRows, besides AudioCheck, push the file over the limit. The single
  // transaction spares a disk sync per row.
  for (int i = 0; i < SettingsStore::kEagerRows + 10; ++i)
    sql += "INSERT INTO settings VALUES('junk" + std::to_string(i) + "', " + std::to_string(i) + ", NULL);";
  sql += "COMMIT;";
  Sql(path_, sql.c_str());
  {
    auto store = OpenClean();
    EXPECT_TRUE(store->All().empty()) << "nothing is read up front";
    EXPECT_EQ(store->GetInt("AudioCheck"), 1);
    EXPECT_EQ(store->GetInt("junk7"), 7);
    EXPECT_FALSE(store->HasKey("missing"));
    // AudioCheck and junk7 were looked up and found; the lookup of "missing" adds no entry.
    EXPECT_EQ(store->All().size(), 2u) << "the keys asked for";
    store->SetInt("junk8", 80);
    store->DeleteKey("junk9");
    // The row is still in the file at this point, so the pending delete has to hide it from a
    // fresh lookup.
    EXPECT_FALSE(store->HasKey("junk9"));
    store->SetString("new", "x");
  }
  auto store = OpenClean();
  EXPECT_EQ(store->GetInt("junk8"), 80);
  EXPECT_FALSE(store->HasKey("junk9"));
  EXPECT_EQ(store->GetString("new"), "x");
  // The inserted keys end at kEagerRows + 9, so this one exists only while kEagerRows is at least
  // 9996.
  EXPECT_EQ(store->GetInt("junk10005"), 10005) << "the rest is untouched";
}

// Settings files that once crashed the opener: each opens as the game would and leaves the store
// working. Files that are not damaged but not ours keep their bytes.
TEST_F(SettingsStoreTest, HostileFilesLeaveAWorkingStore) {
  int files = 0;
  for (const auto& e : fs::directory_iterator(PG_HOSTILE_DIR)) {
    SCOPED_TRACE(e.path().filename().string());
    // Clears the store, log and broken files of the previous round, or they would mix with the
    // next file.
    for (const auto& old : fs::directory_iterator(dir_)) fs::remove_all(old.path());
    fs::copy_file(e.path(), path_);
    std::string notice;
    {
      auto store = SettingsStore::Open(path_, &notice);
      store->SetInt("AudioCheck", 1);
      store->Save();
      EXPECT_EQ(store->GetInt("AudioCheck"), 1);
    }
    EXPECT_EQ(notice.find('\n'), std::string::npos);
    if (notice.find("left as it is") != std::string::npos) {
      EXPECT_TRUE(ReadFile(path_) == ReadFile(e.path()));
    }
    ++files;
  }
  // An empty folder would let the loop pass without testing anything.
  EXPECT_GT(files, 0);
}

}  // namespace
