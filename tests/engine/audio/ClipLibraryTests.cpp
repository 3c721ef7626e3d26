#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace eng {
namespace {

const std::vector<std::string> kBuiltinNames = {
    "Click",     "Back", "Select",  "Start",  "Countdown", "TimerWarning", "Bump1", "Bump2", "Step1",
    "Step2",     "Ice1", "Ice2",    "Splash", "Fall",      "Win",          "Draw",  "Music", "Engine",
    "Explosion", "Shot", "Whistle", "Pickup", "Coin",      "Hit",          "Jump",  "Boost"};

class BuiltinClipsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    library_ = new ClipLibrary;
    library_->AddBuiltins();
  }
  static void TearDownTestSuite() {
    delete library_;
    library_ = nullptr;
  }
  static ClipLibrary* library_;
};
ClipLibrary* BuiltinClipsTest::library_ = nullptr;

TEST_F(BuiltinClipsTest, EveryNamedClipIsAudibleFiniteAndInRange) {
  for (const std::string& name : kBuiltinNames) {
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
  EXPECT_EQ(library_->Names().size(), kBuiltinNames.size());
}

TEST_F(BuiltinClipsTest, OneShotsStartAndEndAtRest) {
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

TEST_F(BuiltinClipsTest, LoopsJoinEndToStartWithoutAClick) {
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
  EXPECT_EQ(loops, (std::vector<std::string>{"Engine", "Music"}));
  EXPECT_GE(library_->Find("Music")->Length(), 8.0f);
  EXPECT_LE(library_->Find("Music")->Length(), 16.0f);
}

TEST_F(BuiltinClipsTest, EngineHumKeepsItsLoudnessAcrossTheSeam) {
  // Fading both ends of a loop to silence also avoids a jump, but leaves an audible gap.
  const std::vector<float>& s = library_->Find("Engine")->samples;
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

TEST(ClipLibraryTest, AddReplacesByNameAndKeepsOldClipsAlive) {
  ClipLibrary library;
  library.Add(AudioClip{"Beep", {0.1f, 0.2f}, 8000});
  const AudioClip* first = library.Find("Beep");
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->Length(), 2.0f / 8000);

  library.Add(AudioClip{"Beep", {0.3f}, 8000});
  const AudioClip* second = library.Find("Beep");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->samples, std::vector<float>{0.3f});
  // A voice may still hold the replaced clip.
  EXPECT_EQ(first->samples, (std::vector<float>{0.1f, 0.2f}));
  EXPECT_EQ(library.Names(), std::vector<std::string>{"Beep"});
  EXPECT_EQ(library.Find("beep"), nullptr);
}

TEST(ClipLibraryTest, RefusesUnplayableClipsAndSilencesBadSamples) {
  ClipLibrary library;
  library.Add(AudioClip{"", {0.1f}, 44100});
  library.Add(AudioClip{"Empty", {}, 44100});
  library.Add(AudioClip{"NoRate", {0.1f}, 0});
  EXPECT_TRUE(library.Names().empty());

  library.Add(AudioClip{"Bad", {0.5f, NAN, INFINITY}, 44100});
  ASSERT_NE(library.Find("Bad"), nullptr);
  EXPECT_EQ(library.Find("Bad")->samples, (std::vector<float>{0.5f, 0.0f, 0.0f}));
}

TEST(ClipLibraryTest, BuiltinsDoNotOverrideAGamesOwnClip) {
  ClipLibrary library;
  library.Add(AudioClip{"Click", {0.25f}, 44100});
  library.AddBuiltins();
  EXPECT_EQ(library.Find("Click")->samples, std::vector<float>{0.25f});
  const AudioClip* coin = library.Find("Coin");
  library.AddBuiltins();  // a second call changes nothing
  EXPECT_EQ(library.Find("Coin"), coin);
}

}  // namespace
}  // namespace eng
