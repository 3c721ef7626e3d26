// Every clip the modules register: audible, finite, clean at their ends and seams.
#include "Registration.h"

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace eng {
namespace {

class ProgramClipsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(RegisterAllTypes());
    library_ = new ClipLibrary;
    library_->AddRecipes();
  }
  static void TearDownTestSuite() {
    delete library_;
    library_ = nullptr;
  }
  static ClipLibrary* library_;
};
ClipLibrary* ProgramClipsTest::library_ = nullptr;

TEST_F(ProgramClipsTest, EveryNamedClipIsAudibleFiniteAndInRange) {
  for (const ClipRecipes::Entry& e : ClipRecipes::Get().All()) {
    const std::string& name = e.name;
    SCOPED_TRACE(name);
    const AudioClip* clip = library_->Find(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, name);
    EXPECT_EQ(clip->sampleRate, 44100);
    ASSERT_FALSE(clip->samples.empty());
    float peak = 0;
    for (float s : clip->samples) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.5f) << "normalised to well below the house level";
  }
  EXPECT_EQ(library_->Names().size(), ClipRecipes::Get().All().size());
  for (const char* shared : {"Game.Click", "Game.Back", "Game.Start", "Game.Music", "Sumo.Splash", "Race.Engine"})
    EXPECT_NE(library_->Find(shared), nullptr) << shared;
}

TEST_F(ProgramClipsTest, OneShotsStartAndEndAtRest) {
  // A clip that starts or stops away from zero clicks every time it plays.
  for (const std::string& name : library_->Names()) {
    const AudioClip* clip = library_->Find(name);
    if (clip->loop) continue;
    SCOPED_TRACE(name);
    EXPECT_LT(std::fabs(clip->samples.front()), 0.02f);
    EXPECT_LT(std::fabs(clip->samples.back()), 0.02f);
    EXPECT_LT(clip->Length(), 3.0f);
  }
}

TEST_F(ProgramClipsTest, LoopsJoinEndToStartWithoutAClick) {
  std::vector<std::string> loops;
  for (const std::string& name : library_->Names()) {
    const AudioClip* clip = library_->Find(name);
    if (!clip->loop) continue;
    loops.push_back(name);
    SCOPED_TRACE(name);
    const std::vector<float>& s = clip->samples;
    // The seam must be no rougher than the clip's own smooth stretches: compare the jump across it
    // with the median jump between neighbouring samples, and bound it outright.
    std::vector<float> jumps;
    for (size_t i = 1; i < s.size(); ++i) jumps.push_back(std::fabs(s[i] - s[i - 1]));
    std::nth_element(jumps.begin(), jumps.begin() + jumps.size() / 2, jumps.end());
    const float median = jumps[jumps.size() / 2];
    const float seam = std::fabs(s.front() - s.back());
    EXPECT_LT(seam, 0.02f);
    EXPECT_LT(seam, 10 * median + 1e-3f);
  }
  for (const char* loop : {"Game.Music", "Race.Engine"})
    EXPECT_NE(std::find(loops.begin(), loops.end(), loop), loops.end()) << loop;
  EXPECT_GE(library_->Find("Game.Music")->Length(), 8.0f);
  EXPECT_LE(library_->Find("Game.Music")->Length(), 16.0f);
}

TEST_F(ProgramClipsTest, EngineHumKeepsItsLoudnessAcrossTheSeam) {
  // Fading both ends of a loop to silence also avoids a jump, but leaves an audible gap.
  const std::vector<float>& s = library_->Find("Race.Engine")->samples;
  auto rms = [&](size_t from, size_t count) {
    double sum = 0;
    for (size_t i = 0; i < count; ++i) {
      const double v = s[(from + i) % s.size()];
      sum += v * v;
    }
    return std::sqrt(sum / count);
  };
  const double whole = rms(0, s.size());
  const size_t window = 882;  // 20 ms
  EXPECT_GT(rms(s.size() - window / 2, window), 0.7 * whole);
  EXPECT_GT(rms(s.size() / 2, window), 0.7 * whole);
}

}  // namespace
}  // namespace eng
