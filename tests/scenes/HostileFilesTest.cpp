// Scene and template files that once crashed, hung or tripped the physics: each is refused with
// its message or plays a few frames, never more.

#include "GameFixture.h"
#include "HostilePlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
namespace fs = std::filesystem;

TEST(HostileFilesTest, RefusedWithAMessageOrPlayedWithoutHarm) {
  // One engine takes all the files in turn, so a file that left it in a bad state would show up in
  // those after it.
  pgtest::GameRun run;
  // A process-wide setting, switched back at the end. The checks between are EXPECTs, which carry
  // on after a failure, so the reset is still reached.
  eng::Log::SetQuiet(true);
  int files = 0;
  for (const auto& e : fs::directory_iterator(fs::path(PG_HOSTILE_DIR))) {
    SCOPED_TRACE(e.path().filename().string());
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors = pgfuzz::LoadAndPlay(run.engine(), text.str());
    // No errors is a pass too: the file was accepted and played. Any message must name the input
    // file and fit on one line.
    for (const std::string& m : errors) {
      EXPECT_NE(m.find("HostileInput.json"), std::string::npos) << m;
      EXPECT_EQ(m.find('\n'), std::string::npos) << m;
    }
    ++files;
  }
  eng::Log::SetQuiet(false);
  // Keeps an empty directory from passing without a single file being tried.
  EXPECT_GT(files, 0);
}

TEST(HostileFilesTest, ValuesBeyondThePhysicsAreRefusedNamingTheField) {
  pgtest::GameRun run;
  eng::Log::SetQuiet(true);
  // Gives the first message, or "(loaded)" if the file was accepted, which matches none of the
  // texts expected below. The repeated calls after << run only when a check fails.
  auto first = [&](const char* file) {
    std::ifstream in(fs::path(PG_HOSTILE_DIR) / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto errors = pgfuzz::LoadAndPlay(run.engine(), text.str());
    return errors.empty() ? std::string("(loaded)") : errors.front();
  };
  EXPECT_NE(first("huge-box.json").find("/Crate: BoxCollider2D.size: expected a number from -1e6 to 1e6"),
            std::string::npos)
      << first("huge-box.json");
  EXPECT_NE(first("far-position.json").find("/Ball: \"position\""), std::string::npos) << first("far-position.json");
  EXPECT_NE(first("overflow.json").find("number overflow parsing '1e400'"), std::string::npos);
  EXPECT_NE(first("deep-template.json").find("prefabs/HostileInput.json: not valid JSON: line 1, column"),
            std::string::npos);
  EXPECT_NE(first("bad-override.json").find("scenes/HostileInput.json: /PlayerRed: with \"Rigidbody2D\": "
                                            "Rigidbody2D.mass"),
            std::string::npos)
      << first("bad-override.json");
  eng::Log::SetQuiet(false);
}

}  // namespace
