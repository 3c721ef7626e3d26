#include "engine/store/store.h"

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
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using eng::SettingsStore;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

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
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "pg-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = (dir_ / "settings.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Opens the test file and expects it to open cleanly.
  std::unique_ptr<SettingsStore> OpenClean() {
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
    store->DeleteKey("revived");
    store->SetInt("revived", 4);  // deleted and set again before the commit
    store->Save();
  }
  auto store = OpenClean();
  using V = SettingsStore::Value;
  const std::vector<std::pair<std::string, V>> expected{{"kept", V{"yes"}}, {"revived", V{4}}};
  EXPECT_EQ(store->All(), expected);
}

TEST_F(SettingsStoreTest, ValuesSurviveReopenExactly) {
  using V = SettingsStore::Value;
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
  EXPECT_FALSE(SettingsStore::Open(":memory:", nullptr)->HasKey("a"));
}

// Each case leaves a file at the store's path that is not a usable store.
struct BrokenCase {
  const char* name;
  std::function<void(const std::string& path)> make;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// A real store of several pages, closed cleanly.
void MakeRealStore(const std::string& path) {
  auto store = SettingsStore::Open(path, nullptr);
  for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
}

const BrokenCase kBrokenCases[] = {
    {"RandomBytes",
     [](const std::string& path) {
       std::mt19937 rng(7);
       std::string bytes(8192, '\0');
       for (char& c : bytes) c = static_cast<char>(rng());
       WriteFile(path, bytes);
     }},
    {"TextFile", [](const std::string& path) { WriteFile(path, "volume=3\nlanguage=en\n"); }},
    {"TruncatedInHeader",
     [](const std::string& path) {
       MakeRealStore(path);
       fs::resize_file(path, 60);
     }},
    {"TruncatedInPages",
     [](const std::string& path) {
       MakeRealStore(path);
       fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"DamagedKeyIndex",
     [](const std::string& path) {
       // Reading the table alone would not notice; the first write of a key would.
       MakeRealStore(path);
       sqlite3* db = nullptr;
       sqlite3_open(path.c_str(), &db);
       sqlite3_stmt* stmt = nullptr;
       sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'", -1, &stmt, nullptr);
       ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
       const int page = sqlite3_column_int(stmt, 0);
       sqlite3_finalize(stmt);
       sqlite3_close(db);
       std::string bytes = ReadFile(path);
       ASSERT_GE(bytes.size(), static_cast<size_t>(page) * 4096);
       std::fill_n(bytes.begin() + (page - 1) * 4096, 4096, '\x5a');
       WriteFile(path, bytes);
     }},
    {"ForeignTable",
     [](const std::string& path) {
       sqlite3* db = nullptr;
       sqlite3_open(path.c_str(), &db);
       sqlite3_exec(db, "CREATE TABLE settings(name TEXT, data BLOB)", nullptr, nullptr, nullptr);
       sqlite3_close(db);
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
  EXPECT_TRUE(ReadFile(broken[0]) == original);  // nothing lost, not even touched
  if (!original_log.empty()) {
    EXPECT_TRUE(ReadFile(broken[0].string() + "-wal") == original_log);
  }
  EXPECT_NE(notice.find(broken[0].string()), std::string::npos) << notice;
  EXPECT_EQ(notice.find('\n'), std::string::npos);

  auto store = OpenClean();  // the fresh store works and persists
  EXPECT_EQ(store->GetInt("fresh"), 1);
  EXPECT_EQ(store->All().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, BreakingTwiceKeepsBothBrokenFiles) {
  // Both breaks usually fall in the same second, so their names would collide.
  WriteFile(path_, "first garbage, long enough to not be a database header at all........");
  SettingsStore::Open(path_, nullptr).reset();
  WriteFile(path_, "second garbage, long enough to not be a database header at all.......");
  SettingsStore::Open(path_, nullptr).reset();
  const auto broken = BrokenFiles(dir_);
  ASSERT_EQ(broken.size(), 2u);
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
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    WriteFile(path_, std::string(8192, 'x'));
  }
  ::testing::internal::CaptureStderr();
  store->SetInt("after", 2);
  store->Commit();
  store->SetString("later", "x");
  store->Save();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("damaged"), std::string::npos) << log;
  EXPECT_EQ(store->Path(), ":memory:");
  EXPECT_EQ(store->GetInt("before"), 1);
  EXPECT_EQ(store->GetInt("after"), 2);
  EXPECT_EQ(store->GetString("later"), "x");
  store.reset();
  EXPECT_TRUE(ReadFile(path_) == std::string(8192, 'x'));  // left for the next start to move aside
}

TEST_F(SettingsStoreTest, BadRowsAreSkippedNotFatal) {
  OpenClean().reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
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

[[noreturn]] void RunFrames(const std::string& path, std::atomic<int>* committed) {
  std::string notice;
  auto store = SettingsStore::Open(path, &notice);
  if (!notice.empty() || store->Path() != path) _exit(3);
  if (store->GetInt("frame") != committed->load()) _exit(4);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int frame = store->GetInt("frame") + 1; std::chrono::steady_clock::now() < give_up; ++frame) {
    WriteFrame(*store, frame);
    store->Commit();
    committed->store(frame);
  }
  _exit(5);
}

TEST_F(SettingsStoreTest, KilledWriterLeavesTheLastCommittedFrame) {
  // Shared with the child, which publishes each frame once Commit() has returned.
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* committed = new (shared) std::atomic<int>(0);

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delay_us(0, 30000);
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunFrames(path_, committed);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

    ASSERT_EQ(IntegrityCheck(path_), "ok");
    auto store = OpenClean();
    const int frame = store->GetInt("frame");
    // The commit after the last published one may have landed before the kill.
    ASSERT_GE(frame, committed->load());
    ASSERT_LE(frame, committed->load() + 1);
    for (int k = 0; k < kFrameKeys; ++k) ASSERT_EQ(store->GetInt("k" + std::to_string(k)), frame) << k;
    ASSERT_EQ(store->GetString("s"), frame == 0 ? "" : std::to_string(frame));
    ASSERT_EQ(store->HasKey("odd"), frame % 2 == 1);
    committed->store(frame);
  }
  // Without frames written, the kills proved nothing.
  EXPECT_GT(committed->load(), 0);
  munmap(shared, sizeof(std::atomic<int>));
}

TEST_F(SettingsStoreTest, DefaultPathIsInThePerUserFolder) {
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old != nullptr ? old : "";
  setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  const fs::path path = eng::DefaultSettingsPath();
  old != nullptr ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(path.filename(), "settings.db");
  EXPECT_EQ(path.string().rfind(dir_.string(), 0), 0u) << path;
  EXPECT_TRUE(fs::is_directory(path.parent_path()));
}

}  // namespace
