/*
 * Checks the mixer from outside, through the samples it renders and the voice ids it hands out.
 * The clips hold a constant level or a few known samples, so an expected output follows by hand
 * from clip level, volume and pitch. A test plays a clip, moves time on with Render or Advance,
 * and then asks about the voice through the VoiceId that Play returned. An id of 0 means that no
 * voice was given.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace eng {
namespace {

// At 1000 Hz a frame is one millisecond, so 100 clip frames last 0.1 s at pitch 1.
constexpr int kRate = 1000;

// A constant level makes interpolation invisible: between two equal samples the result is that
// same level at whatever pitch. The clip's loop flag is separate from the loop argument of Play,
// and one test below loops a clip whose flag is false.
AudioClip Constant(int frames, float value, bool loop = false) {
  return AudioClip{"Constant", std::vector<float>(frames, value), kRate, loop};
}

// Mixes `frames` at the clip rate and returns the left channel.
std::vector<float> Render(Mixer& mixer, int frames, int outputRate = kRate) {
  std::vector<float> stereo(2 * frames, 0.0f);
  mixer.Mix(stereo.data(), frames, outputRate);
  std::vector<float> left(frames);
  for (int i = 0; i < frames; ++i) {
    // The buffer is interleaved, so frame 3 has its left sample at 6 and its right one at 7. The
    // tests set no panning, hence both must match.
    left[i] = stereo[2 * i];
    EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
  }
  return left;
}

// The comparison with zero is exact, so even the faintest remainder of a voice counts as sound.
int CountNonZero(const std::vector<float>& v) {
  int n = 0;
  for (float s : v) n += s != 0.0f;
  return n;
}

// A clip lasts clip frames / pitch * output rate / clip rate. The last case gives 100 / 2 * 2000 /
// 1000 = 100 frames.
TEST(MixerTest, PitchAndRatesSetHowManyFramesAClipLasts) {
  const AudioClip clip = Constant(100, 0.25f);
  struct Case {
    float pitch;
    int outputRate;
    int frames;
  };
  for (const Case& c : {Case{1, kRate, 100}, Case{2, kRate, 50}, Case{0.5f, kRate, 200}, Case{1, 2 * kRate, 200},
                        Case{2, 2 * kRate, 100}}) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " at " << c.outputRate << " Hz");
    Mixer mixer;
    VoiceId id = mixer.Play(&clip, 1, c.pitch, false);
    // 400 frames is twice the longest case, so the voice has ended before IsPlaying and
    // ActiveVoices are asked.
    std::vector<float> out = Render(mixer, 400, c.outputRate);
    // One extra frame may interpolate towards the silence after the end.
    EXPECT_NEAR(CountNonZero(out), c.frames, 1);
    EXPECT_FLOAT_EQ(out[c.frames / 2], 0.25f);
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_EQ(mixer.ActiveVoices(), 0) << "a finished one-shot frees its voice";
  }
}

TEST(MixerTest, ResamplingInterpolatesBetweenSamples) {
  const AudioClip ramp{"Ramp", {0.0f, 0.4f, 0.8f}, kRate};
  Mixer mixer;
  // Pitch 0.5 moves half a source sample per output frame. Frame 1 reads position 0.5, midway
  // between 0.0 and 0.4, and frame 3 reads 1.5, midway between 0.4 and 0.8.
  mixer.Play(&ramp, 1, 0.5f, false);
  std::vector<float> out = Render(mixer, 4);
  EXPECT_FLOAT_EQ(out[1], 0.2f);
  EXPECT_FLOAT_EQ(out[3], 0.6f);
}

TEST(MixerTest, VolumesScaleAndVoicesAdd) {
  const AudioClip clip = Constant(100, 0.2f);
  Mixer mixer;
  mixer.Play(&clip, 0.5f, 1, false);
  EXPECT_FLOAT_EQ(Render(mixer, 10)[5], 0.1f);

  // Voices add after their own volumes: 0.2 * 1 + 0.2 * 1.5 = 0.5. A voice volume above 1 is
  // accepted.
  Mixer two;
  two.Play(&clip, 1, 1, false);
  two.Play(&clip, 1.5f, 1, false);
  EXPECT_FLOAT_EQ(Render(two, 10)[5], 0.5f);
}

TEST(MixerTest, SetVolumeGlidesToTheNewLevel) {
  const AudioClip clip = Constant(10000, 0.2f, true);
  Mixer mixer;
  VoiceId id = mixer.Play(&clip, 1, 1, true);
  // The voice has to be sounding at its old level first, so that the change has something to glide
  // from.
  Render(mixer, 10);
  mixer.SetVolume(id, 0.5f);
  // Callbacks may be shorter than the glide; it must still arrive.
  std::vector<float> first = Render(mixer, 32);
  EXPECT_GT(first[0], 0.1f);
  EXPECT_LT(first[0], 0.2f);
  // Ten more short blocks bring the glide to 352 frames in all, after which the level must be
  // exactly 0.2 * 0.5.
  for (int i = 0; i < 10; ++i) Render(mixer, 32);
  EXPECT_FLOAT_EQ(Render(mixer, 4)[0], 0.1f);
}

TEST(MixerTest, GlobalVolumeScalesAndZeroSilences) {
  const AudioClip clip = Constant(1000, 0.4f, true);
  Mixer mixer;
  mixer.Play(&clip, 1, 1, true);
  mixer.SetGlobalVolume(0.5f);
  EXPECT_FLOAT_EQ(Render(mixer, 8)[4], 0.2f);
  mixer.SetGlobalVolume(0);
  // Zero must hold from the first frame of the block, so no fading tail is allowed here.
  EXPECT_EQ(CountNonZero(Render(mixer, 200)), 0);
  // A level above 1 is capped at 1, and NAN must not be stored: it would compare unequal to 1 and
  // fail the last check.
  mixer.SetGlobalVolume(7);
  EXPECT_EQ(mixer.GlobalVolume(), 1.0f);
  mixer.SetGlobalVolume(NAN);
  EXPECT_EQ(mixer.GlobalVolume(), 1.0f);
}

TEST(MixerTest, LoopsWrapUntilStoppedThenFadeOut) {
  const AudioClip clip{"Saw", {0.1f, 0.2f, 0.3f, 0.4f}, kRate, true};
  Mixer mixer;
  VoiceId id = mixer.Play(&clip, 1, 1, true);
  std::vector<float> out = Render(mixer, 1000);
  // The clip has four samples, so frame 4 wraps to sample 0 and frame 999 reads sample 999 % 4 =
  // 3.
  EXPECT_FLOAT_EQ(out[4], 0.1f);
  EXPECT_FLOAT_EQ(out[999], 0.4f);
  EXPECT_TRUE(mixer.IsPlaying(id));

  // IsPlaying turns false at once while the voice still sounds. Its slot is free again after the
  // fade has been rendered.
  mixer.Stop(id);
  EXPECT_FALSE(mixer.IsPlaying(id));
  out = Render(mixer, 1000);
  EXPECT_GT(std::fabs(out[0]), 0.0f) << "stops fade rather than cut";
  EXPECT_EQ(out[999], 0.0f);
  EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(MixerTest, StaleIdsDoNotReachANewVoiceInTheSameSlot) {
  const AudioClip clip = Constant(10, 0.1f);
  // With one slot, the second Play has to reuse the one that the finished clip left.
  Mixer mixer(1);
  VoiceId old = mixer.Play(&clip, 1, 1, false);
  Render(mixer, 20);
  VoiceId fresh = mixer.Play(&clip, 1, 1, false);
  EXPECT_NE(old, fresh);
  // Both calls carry the old id. If ids were matched by slot alone, they would stop or mute the
  // fresh voice.
  mixer.Stop(old);
  mixer.SetVolume(old, 0);
  EXPECT_TRUE(mixer.IsPlaying(fresh));
  EXPECT_FLOAT_EQ(Render(mixer, 2)[0], 0.1f);
  EXPECT_FALSE(mixer.IsPlaying(0));
}

TEST(MixerTest, FullMixerStealsTheOldestOneShotButNeverALoop) {
  const AudioClip clip = Constant(1000, 0.1f);
  Mixer mixer(3);
  // The loop is the oldest voice of all, yet the fourth Play on three slots must take the oldest
  // one-shot instead.
  VoiceId loop = mixer.Play(&clip, 1, 1, true);
  VoiceId oldest = mixer.Play(&clip, 1, 1, false);
  VoiceId middle = mixer.Play(&clip, 1, 1, false);
  VoiceId newest = mixer.Play(&clip, 1, 1, false);
  EXPECT_NE(newest, 0u);
  EXPECT_TRUE(mixer.IsPlaying(loop));
  EXPECT_FALSE(mixer.IsPlaying(oldest));
  EXPECT_TRUE(mixer.IsPlaying(middle));

  Mixer loops(1);
  loops.Play(&clip, 1, 1, true);
  EXPECT_EQ(loops.Play(&clip, 1, 1, false), 0u);
}

TEST(MixerTest, LoudSumsAreSoftClippedAndBadArgumentsAreSafe) {
  const AudioClip clip = Constant(100, 0.9f);
  Mixer mixer;
  // Four voices at 0.9 sum to 3.6, which must come out below or at 1 but still close to it.
  for (int i = 0; i < 4; ++i) mixer.Play(&clip, 1, 1, false);
  float s = Render(mixer, 4)[0];
  EXPECT_LE(s, 1.0f);
  EXPECT_GT(s, 0.95f);

  const AudioClip empty{"Empty", {}, kRate};
  const AudioClip quiet = Constant(100, 0.5f);
  Mixer safe;
  EXPECT_EQ(safe.Play(nullptr, 1, 1, false), 0u);
  EXPECT_EQ(safe.Play(&empty, 1, 1, false), 0u);
  VoiceId id = safe.Play(&quiet, NAN, 0, false);  // falls back to volume 1, pitch 1
  ASSERT_NE(id, 0u);
  std::vector<float> out = Render(safe, 200);
  EXPECT_FLOAT_EQ(out[0], 0.5f) << "levels under the knee pass untouched";
  EXPECT_NEAR(CountNonZero(out), 100, 1);
}

TEST(MixerTest, AdvanceMovesVoicesByTime) {
  const AudioClip clip = Constant(kRate, 0.1f);  // one second
  Mixer mixer;
  VoiceId slow = mixer.Play(&clip, 1, 0.5f, false);
  VoiceId fast = mixer.Play(&clip, 1, 2, false);
  VoiceId loop = mixer.Play(&clip, 1, 4, true);
  // After 0.6 s the slow voice has used 0.3 s of its clip and the fast one 1.2 s, past the end. A
  // further 1.5 s brings the slow one to 2.1 * 0.5 = 1.05 s.
  mixer.Advance(0.6f);
  EXPECT_TRUE(mixer.IsPlaying(slow));
  EXPECT_FALSE(mixer.IsPlaying(fast));
  mixer.Advance(1.5f);
  EXPECT_FALSE(mixer.IsPlaying(slow));
  EXPECT_TRUE(mixer.IsPlaying(loop));
  mixer.Stop(loop);
  mixer.Advance(0.01f);
  EXPECT_EQ(mixer.ActiveVoices(), 0);
}

}  // namespace
}  // namespace eng
