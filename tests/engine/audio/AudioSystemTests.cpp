/*
 * Checks AudioSystem without a sound device: what it records for each play, how it treats unknown
 * clips, when voices end and how it clamps the global volume. Time moves only through Advance, so
 * the tests place each check just before or after a clip's computed end. The last test swaps in a
 * backend that fails to start and expects the same behaviour.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

class AudioSystemTest : public ::testing::Test {
 protected:
  AudioSystemTest() : audio_(MakeNullAudioBackend()) {
    audio_.Clips().Add(AudioClip{"Beep", std::vector<float>(44100 / 2, 0.1f), 44100});  // 0.5 s
    // 4410 samples at 44100 Hz last 0.1 s, so Hum outlives the checks below only when played as a
    // loop.
    audio_.Clips().Add(AudioClip{"Hum", std::vector<float>(4410, 0.1f), 44100, true});
  }
  AudioSystem audio_;
};

TEST_F(AudioSystemTest, RecordsEveryPlayAsAsked) {
  audio_.Play("Beep");
  audio_.Play("Hum", 0.3f, 1.5f, true);
  audio_.Play(audio_.Clips().Find("Beep"), 0.7f, 0.8f, false);
  ASSERT_EQ(audio_.Played().size(), 3u);
  const PlayRecord& hum = audio_.Played()[1];
  EXPECT_EQ(hum.clip, "Hum");
  EXPECT_FLOAT_EQ(hum.volume, 0.3f);
  EXPECT_FLOAT_EQ(hum.pitch, 1.5f);
  EXPECT_TRUE(hum.loop);
  EXPECT_EQ(audio_.Played()[2].clip, "Beep");
  EXPECT_FLOAT_EQ(audio_.Played()[2].pitch, 0.8f);
  audio_.ClearPlayed();
  EXPECT_TRUE(audio_.Played().empty());
}

TEST_F(AudioSystemTest, UnknownNameWarnsOnceAndPlaysNothing) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(audio_.Play("Nope"), 0u);
  EXPECT_EQ(audio_.Play("Nope"), 0u);
  EXPECT_EQ(audio_.Play(nullptr, 1, 1, false), 0u);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("'Nope'"), std::string::npos);
  // The first and last match being at the same place proves that two failed plays gave one
  // warning.
  EXPECT_EQ(err.find("'Nope'"), err.rfind("'Nope'")) << err;
  EXPECT_TRUE(audio_.Played().empty());
}

// Pitch shortens a voice: 0.5 s at pitch 2 ends at 0.25 s, between the checks at 12 frames (0.2 s)
// and 18 frames (0.3 s).
TEST_F(AudioSystemTest, HeadlessVoicesEndWithTheGameClock) {
  VoiceId beep = audio_.Play("Beep", 1, 2);  // 0.25 s at pitch 2
  VoiceId hum = audio_.Play("Hum", 1, 1, true);
  for (int frame = 0; frame < 12; ++frame) audio_.Advance(1.0f / 60);  // 0.2 s
  EXPECT_TRUE(audio_.IsPlaying(beep));
  for (int frame = 0; frame < 6; ++frame) audio_.Advance(1.0f / 60);  // 0.3 s
  EXPECT_FALSE(audio_.IsPlaying(beep));
  EXPECT_TRUE(audio_.IsPlaying(hum));

  audio_.SetPitch(hum, 3);
  audio_.SetVolume(hum, 0.2f);
  // Ten seconds is far past Hum's length at any pitch used here, so only looping can keep it alive
  // until StopAll.
  audio_.Advance(10);
  EXPECT_TRUE(audio_.IsPlaying(hum));
  audio_.StopAll();
  EXPECT_FALSE(audio_.IsPlaying(hum));
}

TEST_F(AudioSystemTest, GlobalVolumeIsClampedToUnitRange) {
  audio_.SetGlobalVolume(0.25f);
  EXPECT_FLOAT_EQ(audio_.GlobalVolume(), 0.25f);
  audio_.SetGlobalVolume(-1);
  EXPECT_FLOAT_EQ(audio_.GlobalVolume(), 0.0f);
}

// A backend whose device is missing: the system must carry on as if headless.
class NoDeviceBackend final : public AudioBackend {
 public:
  bool Start(Mixer&) override { return false; }
};

TEST(AudioSystemFallbackTest, AFailedBackendFallsBackToHeadless) {
  testing::internal::CaptureStderr();
  AudioSystem audio(std::make_unique<NoDeviceBackend>());
  // Ends the capture that keeps start-up messages out of the test output; the text is not checked.
  testing::internal::GetCapturedStderr();
  audio.Clips().Add(AudioClip{"Beep", std::vector<float>(441, 0.1f), 44100});
  VoiceId id = audio.Play("Beep");
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(audio.IsPlaying(id));
  // The clip lasts 441 / 44100 = 0.01 s, so one step of 0.02 s passes its end.
  audio.Advance(0.02f);
  EXPECT_FALSE(audio.IsPlaying(id));
  EXPECT_EQ(audio.Played().size(), 1u);
}

}  // namespace
}  // namespace eng
