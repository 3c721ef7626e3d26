// Sharing the screen: file names, where the picture goes, the fallback, and failures that lose
// nothing; and the share button of the game-over panel saving a real picture headless.

#include "MatchFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace pg {
namespace {
using namespace eng;
namespace fs = std::filesystem;

// A fixed time makes the file names predictable. tm_year counts from 1900 and tm_mon from 0, so 11
// is December.
std::tm When() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 30;
  t.tm_hour = 20;
  t.tm_min = 45;
  t.tm_sec = 1;
  return t;
}

// A scratch folder per test, removed afterwards.
struct Scratch {
  // The process id and the test name keep runs side by side out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("pg-share-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Scratch() {
    // Clears what an earlier run with the same name may have left behind.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~Scratch() { fs::remove_all(root); }
  std::string Dir(const std::string& name) {
    fs::create_directories(root / name);
    return (root / name).string();
  }
  std::vector<std::string> Files(const std::string& dir) const {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    // A directory is listed in no set order, so the names are sorted to be comparable.
    std::sort(out.begin(), out.end());
    return out;
  }
};

share::Writer Writes(const std::string& failIn = "") {
  return [failIn](const std::string& path, std::string& error) {
    // rfind from position 0 is a prefix test. An empty prefix would match every path, hence the
    // check before it.
    if (!failIn.empty() && path.rfind(failIn, 0) == 0) {
      std::ofstream(path) << "half";  // a broken start that must not stay behind
      error = "render: cannot write " + path + ": disk full";
      return false;
    }
    std::ofstream(path) << "png";
    return true;
  };
}

// The first copy carries no number. Characters that would form a path are dropped, so "../a b/c"
// becomes "abc" and cannot lead out of the folder; an empty scene name becomes "screen".
TEST(ShareName, StampedByTheSceneAndTheTimeWithNumberedCopies) {
  EXPECT_EQ(share::FileName("Sumo", When(), 1), "partygames-Sumo-20261230-204501.png");
  EXPECT_EQ(share::FileName("Sumo", When(), 3), "partygames-Sumo-20261230-204501-3.png");
  EXPECT_EQ(share::FileName("../a b/c", When(), 1), "partygames-abc-20261230-204501.png");
  EXPECT_EQ(share::FileName("", When(), 1), "partygames-screen-20261230-204501.png");
}

TEST(ShareFolder, PicturesFolderFromTheEnvironmentOrTheUserDirsFile) {
  Scratch s;
  std::string home = s.Dir("home"), config = s.Dir("home/.config");
  std::map<std::string, std::string> env{{"HOME", home}};
  // Variables are looked up in the map, so the test does not depend on the machine's own
  // environment. A missing one gives null, as getenv does.
  auto get = [&](const char* n) -> const char* {
    auto it = env.find(n);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(share::PicturesFolder(get), "") << "no user-dirs file";
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read. Each later one replaces the whole file.
  std::ofstream(config + "/user-dirs.dirs") << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                            << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(share::PicturesFolder(get), home + "/Bilder");
  std::ofstream(config + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/\"\n";
  EXPECT_EQ(share::PicturesFolder(get), "") << "the home folder itself means none";
  std::ofstream(config + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"relative/x\"\n";
  // A relative path is not accepted and counts as no folder.
  EXPECT_EQ(share::PicturesFolder(get), "");
  env["XDG_PICTURES_DIR"] = "/srv/pics";
  // The environment variable is enough by itself; the file still holds the unusable relative path.
  EXPECT_EQ(share::PicturesFolder(get), "/srv/pics");
}

TEST(ShareSave, GoesToPicturesWithoutReplacingAFileAndLeavesNoPartOnFailure) {
  Scratch s;
  std::string pics = s.Dir("Pictures"), data = s.Dir("data");
  share::Result a = share::Save("Sumo", pics, data, When(), Writes());
  ASSERT_TRUE(a.ok) << a.message;
  EXPECT_EQ(a.path, pics + "/partygames-Sumo-20261230-204501.png");
  EXPECT_EQ(a.message, "Saved partygames-Sumo-20261230-204501.png");
  // Same scene and same second, so the name is taken and the copy gets -2.
  share::Result b = share::Save("Sumo", pics, data, When(), Writes());
  ASSERT_TRUE(b.ok);
  EXPECT_EQ(fs::path(b.path).filename(), "partygames-Sumo-20261230-204501-2.png");
  std::ifstream first(a.path);
  std::string kept;
  first >> kept;
  EXPECT_EQ(kept, "png");

  // Pictures folder missing, then failing: the data folder takes it and the message says why.
  share::Result c = share::Save("Sumo", pics + "/gone", data, When(), Writes());
  ASSERT_TRUE(c.ok);
  EXPECT_EQ(fs::path(c.path).parent_path(), data);
  EXPECT_NE(c.message.find("does not exist"), std::string::npos) << c.message;
  // The writer fails only under the pictures folder, so the second try in the data folder
  // succeeds.
  share::Result d = share::Save("Race", pics, data, When(), Writes(pics));
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(fs::path(d.path).parent_path(), data);
  EXPECT_NE(d.message.find("disk full"), std::string::npos) << d.message;

  // Both failing: not saved, both reasons given, nothing half-written left anywhere.
  share::Result e = share::Save("Box", pics, "", When(), Writes(pics));
  EXPECT_FALSE(e.ok);
  EXPECT_NE(e.message.find("disk full"), std::string::npos) << e.message;
  EXPECT_NE(e.message.find("no folder"), std::string::npos) << e.message;
  // Only the two good saves remain. "-2.png" comes first because '-' sorts before '.'.
  EXPECT_EQ(s.Files(pics), (std::vector<std::string>{"partygames-Sumo-20261230-204501-2.png",
                                                     "partygames-Sumo-20261230-204501.png"}));
}

class ShareButtonRun : public matchtest::MatchFixture {};

TEST_F(ShareButtonRun, TheGameOverButtonSavesAPictureOfTheScreenHeadless) {
  Scratch s;
  std::string pics = s.Dir("Pictures");
  const char* saved = std::getenv("XDG_PICTURES_DIR");
  // Copied before the variable is changed, since setenv may make the pointer from getenv invalid.
  // After that the pointer only tells whether the variable was set at all.
  std::string before = saved ? saved : "";
  ::setenv("XDG_PICTURES_DIR", pics.c_str(), 1);
  Open("LastStandingMatch", 2, 0, 0);
  run.Seconds(1.5);
  Knock("PlayerBlue");
  // Past the fall and the 2 s until the buttons show; the share button sits among them.
  run.Seconds(2.5);
  std::string why;
  ASSERT_TRUE(run.engine().ui().ClickPath(run.world(), "/MatchHud/GameOverButtons/ShareButton", &why)) << why;
  run.Frames(1);
  // Put back before the file checks, as a failed ASSERT there would leave the test early.
  if (saved)
    ::setenv("XDG_PICTURES_DIR", before.c_str(), 1);
  else
    ::unsetenv("XDG_PICTURES_DIR");
  auto files = s.Files(pics);
  ASSERT_EQ(files.size(), 1u);
  // The stamp comes from the real clock here, so only the part up to the scene name can be
  // compared.
  EXPECT_EQ(files[0].rfind("partygames-Match-", 0), 0u) << files[0];
  std::ifstream png(pics + "/" + files[0], std::ios::binary);
  char sig[8] = {};
  png.read(sig, 8);
  // A PNG file begins with one non-letter byte followed by the letters PNG, so the first byte is
  // skipped.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  auto* b = run.Find("/MatchHud/GameOverButtons/ShareButton")->GetComponent<ShareButton>();
  EXPECT_EQ(b->lastMessage, "Saved " + files[0]);
  EXPECT_EQ(run.engine().scenes().activeName(), "Match") << "the match screen stays as it was";
}

}  // namespace
}  // namespace pg
