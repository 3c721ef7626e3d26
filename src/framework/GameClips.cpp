// The shared sounds of every match and menu: clicks, the start and countdown, win and draw stings,
// the music loop, and the effects several games use. Registered as "Game.<name>".
#include "GameClips.h"

#include <cassert>
#include <string_view>

namespace pg {
using namespace eng;

namespace {

// ---- UI --------------------------------------------------------------------------------------

void Click(ClipSynth& s) {
  // The falling triangle gives the click a pitch, 2400 down to 1300 Hz in 35 ms; the noise burst
  // after it lasts only 12 ms and adds the sharp front.
  s.Add({.wave = Wave::Triangle,
         .length = 0.035f,
         .freq = 2400,
         .freqEnd = 1300,
         .amp = 1.0f,
         .env = Env(0.0005f, 0.02f, 0, 0.008f)});
  s.Add({.wave = Wave::Noise,
         .length = 0.012f,
         .freq = kWhite,
         .amp = 0.35f,
         .env = Env(0.0003f, 0.006f, 0, 0.004f),
         .filter = Filter::HighPass,
         .cutoff = 4000});
}

void Back(ClipSynth& s) {
  // Two falling notes: the opposite gesture of Select.
  const float notes[2][3] = {{0.0f, 784, 740}, {0.07f, 523, 494}};
  // Each row holds a start time, a first frequency and a final frequency.
  for (const auto& n : notes) {
    // The start time also tells the notes apart: only the second is above 0, so it gets the longer
    // length. The first lasts 0.075 s and the second begins at 0.07 s, so they overlap by 5 ms
    // instead of leaving a gap.
    s.Add({.wave = Wave::Square,
           .start = n[0],
           .length = n[0] > 0 ? 0.12f : 0.075f,
           .freq = n[1],
           .freqEnd = n[2],
           .amp = 0.5f,
           .env = Env(0.002f, 0.25f, 0.3f, 0.025f),
           .filter = Filter::LowPass,
           .cutoff = 2200});
    // This sine repeats the square's start, length and glide. Change the timing or pitch in both
    // layers, or they drift apart.
    s.Add({.wave = Wave::Sine,
           .start = n[0],
           .length = n[0] > 0 ? 0.12f : 0.075f,
           .freq = n[1],
           .freqEnd = n[2],
           .amp = 0.5f,
           .env = Env(0.002f, 0.3f, 0.3f, 0.025f)});
  }
}

// Two rising notes, 659 and 988 Hz, a fifth apart. As in Back, the first runs 5 ms into the
// second.
void Select(ClipSynth& s) {
  const float notes[2][2] = {{0.0f, 659}, {0.06f, 988}};
  for (const auto& n : notes) {
    s.Add({.wave = Wave::Square,
           .start = n[0],
           .length = n[0] > 0 ? 0.14f : 0.065f,
           .freq = n[1],
           .amp = 0.45f,
           .env = Env(0.002f, 0.2f, 0.2f, 0.03f),
           .duty = 0.25f,
           .filter = Filter::LowPass,
           .cutoff = 5000});
    // The sine sits an octave above the square, at 1318 and 1976 Hz, and brightens the note
    // without moving its pitch.
    s.Add({.wave = Wave::Sine,
           .start = n[0],
           .length = n[0] > 0 ? 0.14f : 0.065f,
           .freq = n[1] * 2,
           .amp = 0.2f,
           .env = Env(0.002f, 0.15f, 0, 0.03f)});
  }
}

// A bell-like note: a sine with two quieter overtones, the upper one slightly off for shimmer.
void Bell(ClipSynth& s, float start, float hz, float amp, float ring) {
  // The partials take their lengths from ring, and the higher ones are shorter, so the note starts
  // bright and ends as a plain tone: a ring of 0.85 gives 0.85, 0.51 and 0.34 s.
  s.Add({.start = start, .length = ring, .freq = hz, .amp = amp, .env = Env(0.002f, ring, 0, 0.05f)});
  s.Add({.start = start,
         .length = ring * 0.6f,
         .freq = hz * 2.0f,
         .amp = amp * 0.4f,
         .env = Env(0.002f, ring * 0.5f, 0, 0.05f)});
  // For a note of 1046.5 Hz the factor 3.01 lands about 10 Hz above the exact third harmonic.
  s.Add({.start = start,
         .length = ring * 0.4f,
         .freq = hz * 3.01f,
         .amp = amp * 0.15f,
         .env = Env(0.001f, ring * 0.3f, 0, 0.04f)});
}

void Start(ClipSynth& s) {
  // Quick rising major arpeggio ending on a ringing top note, over a "go!" upward swoop.
  s.Add({.wave = Wave::Square,
         .length = 0.16f,
         .freq = 523,
         .freqEnd = 1046,
         .amp = 0.35f,
         .env = Env(0.004f, 0.3f, 0.4f, 0.04f),
         .duty = 0.3f,
         .filter = Filter::LowPass,
         .cutoff = 2500,
         .cutoffEnd = 6000});
  // C, E, G and the C above, the same C that the swoop reaches at its end.
  const float arp[4] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
  // The notes start 0.04 s apart. The first three ring for 0.35 s and so still sound when the last
  // one enters at 0.12 s, louder and with a ring of 0.85 s.
  for (int i = 0; i < 4; ++i) Bell(s, 0.04f * i, arp[i], i == 3 ? 0.8f : 0.5f, i == 3 ? 0.85f : 0.35f);
  // Doubles the top bell from the moment it starts, adding a slow vibrato that Bell itself has no
  // parameter for. Its start must follow the last arpeggio note if the spacing changes.
  s.Add({.start = 0.12f,
         .length = 0.75f,
         .freq = 2093.0f,
         .amp = 0.15f,
         .env = Env(0.05f, 0.7f, 0, 0.1f),
         .vibratoHz = 6,
         .vibratoDepth = 0.3f});
}

void Countdown(ClipSynth& s) {
  // Sine and square share one fixed pitch and one length, so they are heard as a single steady
  // beep.
  s.Add({.length = 0.16f, .freq = 880, .amp = 0.7f, .env = Env(0.003f, 0, 1, 0.03f)});
  s.Add({.wave = Wave::Square,
         .length = 0.16f,
         .freq = 880,
         .amp = 0.25f,
         .env = Env(0.003f, 0.4f, 0.5f, 0.03f),
         .filter = Filter::LowPass,
         .cutoff = 3000});
}

void TimerWarning(ClipSynth& s) {
  // Three fast high beeps, each bending up: urgent, and unlike the single Countdown beep.
  for (int i = 0; i < 3; ++i) {
    // A beep of 0.065 s in a step of 0.1 s leaves 35 ms before the next one, which keeps the three
    // countable.
    s.Add({.wave = Wave::Square,
           .start = 0.1f * i,
           .length = 0.065f,
           .freq = 1480,
           .freqEnd = 1660,
           .amp = 0.6f,
           .env = Env(0.002f, 0, 1, 0.015f),
           .filter = Filter::LowPass,
           .cutoff = 4500});
    // Exactly an octave below the square at both ends of the bend (740 to 830 against 1480 to
    // 1660), so the two layers rise together.
    s.Add({.start = 0.1f * i,
           .length = 0.065f,
           .freq = 740,
           .freqEnd = 830,
           .amp = 0.3f,
           .env = Env(0.002f, 0, 1, 0.015f)});
  }
}

// ---- sumo ------------------------------------------------------------------------------------

// A soft, rubbery thud: a sinking low sine for weight, a wobbling "bwomp" an octave up that small
// speakers can carry, and a muffled puff of air.
void BellyBump(ClipSynth& s, float hz, float wobble, float puffCutoff) {
  // The tuned layers all scale with hz, so one argument moves the whole thud. At 120 Hz this one
  // sinks from 120 to 54 Hz, the wobbling one from 420 to 216 Hz and the triangle from 600 to 300
  // Hz.
  s.Add({.length = 0.24f, .freq = hz, .freqEnd = hz * 0.45f, .amp = 0.8f, .env = Env(0.003f, 0.2f, 0, 0.04f)});
  s.Add({.length = 0.2f,
         .freq = hz * 3.5f,
         .freqEnd = hz * 1.8f,
         .amp = 0.7f,
         .env = Env(0.004f, 0.16f, 0, 0.04f),
         .vibratoHz = 14,
         .vibratoDepth = wobble});
  s.Add({.wave = Wave::Triangle,
         .length = 0.11f,
         .freq = hz * 5.0f,
         .freqEnd = hz * 2.5f,
         .amp = 0.3f,
         .env = Env(0.002f, 0.08f, 0, 0.02f)});
  // The puff does not follow hz; its brightness comes from puffCutoff alone and halves as it
  // fades, for example from 900 to 450 Hz.
  s.Add({.wave = Wave::Noise,
         .length = 0.08f,
         .freq = kWhite,
         .amp = 0.5f,
         .env = Env(0.001f, 0.06f, 0, 0.02f),
         .filter = Filter::LowPass,
         .cutoff = puffCutoff,
         .cutoffEnd = puffCutoff * 0.5f,
         .resonance = 1.5f});
}
// The two bumps differ only in these arguments: the second is tuned a quarter higher, wobbles more
// deeply and has a brighter puff.
void Bump1(ClipSynth& s) { BellyBump(s, 120, 0.6f, 900); }
void Bump2(ClipSynth& s) { BellyBump(s, 150, 1.5f, 1300); }

// scuffHz is the filter cutoff that both contacts are built on, thumpHz the pitch of the low body,
// and second the delay in seconds before the other contact.
void Footstep(ClipSynth& s, float scuffHz, float thumpHz, float second) {
  // A resonant low-pass rather than a band-pass: a sole on a mat is dull, with no hiss on top.
  s.Add({.wave = Wave::Noise,
         .length = 0.055f,
         .freq = kWhite,
         .amp = 1.0f,
         .env = Env(0.001f, 0.04f, 0, 0.015f),
         .filter = Filter::LowPass,
         .cutoff = scuffHz,
         .cutoffEnd = scuffHz * 0.6f,
         .resonance = 2.0f});
  // The body sinks to 60% of its pitch, from 110 to 66 Hz for Step1.
  s.Add(
      {.length = 0.06f, .freq = thumpHz, .freqEnd = thumpHz * 0.6f, .amp = 0.5f, .env = Env(0.002f, 0.05f, 0, 0.015f)});
  // A faint heel-then-toe second contact.
  s.Add({.wave = Wave::Noise,
         .start = second,
         .length = 0.035f,
         .freq = kWhite,
         .amp = 0.4f,
         .env = Env(0.001f, 0.025f, 0, 0.01f),
         .filter = Filter::LowPass,
         .cutoff = scuffHz * 1.5f,
         .resonance = 2.0f});
}
// The second contact has to start within the 0.055 s of the first scuff, as 0.025 and 0.035 do, or
// one step would sound like two.
void Step1(ClipSynth& s) { Footstep(s, 1300, 110, 0.025f); }
void Step2(ClipSynth& s) { Footstep(s, 950, 90, 0.035f); }

void Fall(ClipSynth& s) {
  // A cartoon slide-whistle dropping away, over a whoosh of air that swells and fades.
  s.Add({.length = 1.1f,
         .freq = 1400,
         .freqEnd = 260,
         .amp = 0.7f,
         .env = Env(0.04f, 0, 1, 0.3f),
         .vibratoHz = 6,
         .vibratoDepth = 0.35f});
  // The air has the same length as the whistle but a far slower attack, 0.35 s against 0.04 s, so
  // it swells in behind it. Its band falls from 2600 to 380 Hz while the whistle drops.
  s.Add({.wave = Wave::Noise,
         .length = 1.1f,
         .freq = kWhite,
         .amp = 0.8f,
         .env = Env(0.35f, 0, 1, 0.6f),
         .filter = Filter::BandPass,
         .cutoff = 2600,
         .cutoffEnd = 380,
         .resonance = 1.4f});
}

// ---- match -----------------------------------------------------------------------------------

// A brassy note: saw and a lower square through a filter that opens on the attack.
void Brass(ClipSynth& s, float start, float length, float hz, float amp, float vibrato) {
  // A vibrato of 0 gives a straight note; Win passes that for its short notes.
  s.Add({.wave = Wave::Saw,
         .start = start,
         .length = length,
         .freq = hz,
         .amp = amp,
         .env = Env(0.012f, 0.5f, 0.7f, 0.06f),
         .vibratoHz = 5.5f,
         .vibratoDepth = vibrato,
         .filter = Filter::LowPass,
         .cutoff = 4500,
         .cutoffEnd = 1800});
  // An octave below the saw and at about a third of its level. Win counts on this layer for the
  // bass of its final chord.
  s.Add({.wave = Wave::Square,
         .start = start,
         .length = length,
         .freq = hz * 0.5f,
         .amp = amp * 0.35f,
         .env = Env(0.012f, 0.5f, 0.6f, 0.06f),
         .duty = 0.3f,
         .filter = Filter::LowPass,
         .cutoff = 2000});
}

void Win(ClipSynth& s) {
  // The short notes end 0.01 to 0.02 s before the next one starts, which keeps repeated attacks
  // distinct.
  const float fanfare[][3] = {// start, length, Hz
                              {0.00f, 0.10f, 523.3f},  {0.11f, 0.10f, 659.3f}, {0.22f, 0.10f, 784.0f},
                              {0.33f, 0.15f, 1046.5f}, {0.50f, 0.12f, 784.0f}, {0.64f, 0.95f, 1046.5f}};
  // Only the last row is longer than 0.5 s, so only the held final note gets vibrato.
  for (const auto& n : fanfare) Brass(s, n[0], n[1], n[2], 0.5f, n[1] > 0.5f ? 0.25f : 0.0f);
  // The chord under the last note: the top note's lower square already fills the bottom.
  for (float hz : {659.3f, 784.0f}) {
    // Start and length repeat the last fanfare row and must change with it. Together with 1046.5
    // Hz and its lower square at about 523 Hz, these two notes complete a C major chord.
    s.Add({.wave = Wave::Saw,
           .start = 0.64f,
           .length = 0.95f,
           .freq = hz,
           .amp = 0.25f,
           .env = Env(0.012f, 0.5f, 0.7f, 0.06f),
           .filter = Filter::LowPass,
           .cutoff = 4500,
           .cutoffEnd = 1800});
  }
  // A bright noise wash on the final chord, starting on the same 0.64 s as the chord and the low
  // drop below it.
  s.Add({.wave = Wave::Noise,
         .start = 0.64f,
         .length = 0.7f,
         .freq = kWhite,
         .amp = 0.12f,
         .env = Env(0.002f, 0.5f, 0, 0.2f),
         .filter = Filter::BandPass,
         .cutoff = 6500,
         .resonance = 0.8f});
  // The low tone drops an octave, from 110 to 55 Hz, and puts weight under the last note's attack.
  s.Add({.start = 0.64f, .length = 0.25f, .freq = 110, .freqEnd = 55, .amp = 0.5f, .env = Env(0.002f, 0.2f, 0, 0.05f)});
}

void Draw(ClipSynth& s) {
  // Two mellow notes, then a suspended chord that never resolves: neither triumph nor defeat.
  auto soft = [&](float start, float length, float hz, float amp) {
    // The triangle carries the note and keeps some level while it is held.
    s.Add({.wave = Wave::Triangle,
           .start = start,
           .length = length,
           .freq = hz,
           .amp = amp,
           .env = Env(0.01f, 1.2f, 0.3f, 0.15f)});
    // An octave above at a quarter of the level, and decaying to nothing, so each note starts
    // clearer and then mellows.
    s.Add({.start = start, .length = length, .freq = hz * 2, .amp = amp * 0.25f, .env = Env(0.01f, 0.6f, 0, 0.1f)});
  };
  // The two single notes follow each other without a gap; the chord waits 0.02 s after them.
  soft(0.0f, 0.2f, 587.3f, 0.6f);
  soft(0.2f, 0.2f, 784.0f, 0.6f);
  // C, F and G: the F takes the place of the third that would make the chord major or minor. Each
  // note is quieter than the single ones because three sound at once.
  for (float hz : {523.3f, 698.5f, 784.0f}) soft(0.42f, 0.75f, hz, 0.35f);
}

// A bouncy loop in C major at 147 beats a minute, where an eighth note is exactly 9000 samples.
// Everything wraps round the loop point, so it repeats without a seam.
constexpr float kEighth = 9000.0f / 44100.0f;
// Eight bars of eight steps are 64 eighth notes, 576000 samples or about 13.06 s. The count also
// sizes the chord tables, sets the registered clip length and is checked by PlayLine, so a change
// needs a new melody and new tables with it.
constexpr int kBars = 8;

// Plays a line of eighth-note tokens: a note name starts a note, "-" holds it, "." rests, "|" is
// only for reading.
void PlayLine(ClipSynth& s, std::string_view line, Tone instrument, float gate, int transpose) {
  // Position in the line, counted in eighth notes.
  int step = 0;
  // A negative noteStart means that no note is open.
  int noteStart = -1, noteSteps = 0, note = 0;
  // A note's length is known only when something ends it, so it stays open until the next note, a
  // rest or the end of the line, and is added to the clip here.
  auto flush = [&] {
    if (noteStart < 0) return;
    Tone t = instrument;
    t.start = noteStart * kEighth;
    // The gate shortens only the last step. At 0.85 a single step sounds for 0.85 steps and a note
    // held over two for 1.85, so the gap after a note is the same whatever its length.
    t.length = (noteSteps - (1.0f - gate)) * kEighth;
    // The transposition is in semitones: -12 plays the line an octave lower.
    t.freq = ClipSynth::MidiHz(static_cast<float>(note + transpose));
    s.Add(t);
    noteStart = -1;
  };
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    size_t j = line.find(' ', i);
    // The last token may have no space after it; it then runs to the end of the line.
    if (j == std::string_view::npos) j = line.size();
    std::string token(line.substr(i, j - i));
    i = j;
    // Leaves before the step count moves, so bar marks take no time. The token is empty when the
    // line ends in spaces.
    if (token.empty() || token == "|") continue;
    // A hold after a rest just passes a step: with no open note flush adds nothing, and the next
    // note sets its count back to 1.
    if (token == "-") {
      ++noteSteps;
    } else {
      // Has to come before the new note is stored, since flush reads the old note's number, start
      // and step count.
      flush();
      if (token != ".") {
        note = ClipSynth::NoteNumber(token);
        assert(note >= 0 && "bad note name in a builtin line");
        noteStart = step;
        noteSteps = 1;
      }
    }
    // Notes, holds and rests each take one eighth note.
    ++step;
  }
  // A line that ends on a note or a hold still has that note open.
  flush();
  // A missing or extra token would shift the rest of the tune against the bass and drums, which
  // are placed by bar number.
  assert(step == kBars * 8 && "a music line must fill the loop");
}

void Kick(ClipSynth& s, float at, float amp) {
  // The fast fall from 165 to 45 Hz makes the drum's punch.
  s.Add({.start = at, .length = 0.16f, .freq = 165, .freqEnd = 45, .amp = amp, .env = Env(0.001f, 0.14f, 0, 0.03f)});
  // A 10 ms click at the front marks the beat where the low tone alone would be soft.
  s.Add({.wave = Wave::Triangle,
         .start = at,
         .length = 0.01f,
         .freq = 900,
         .freqEnd = 250,
         .amp = amp * 0.25f,
         .env = Env(0.0005f, 0.008f, 0, 0.003f)});
}
void Snare(ClipSynth& s, float at, float amp) {
  // The noise is the rattle of the snare; the short falling triangle after it is the drum's body
  // and lasts half as long.
  s.Add({.wave = Wave::Noise,
         .start = at,
         .length = 0.14f,
         .freq = kWhite,
         .amp = amp,
         .env = Env(0.001f, 0.11f, 0, 0.03f),
         .filter = Filter::HighPass,
         .cutoff = 1400});
  s.Add({.wave = Wave::Triangle,
         .start = at,
         .length = 0.07f,
         .freq = 220,
         .freqEnd = 170,
         .amp = amp * 0.7f,
         .env = Env(0.001f, 0.05f, 0, 0.015f)});
}
void Hat(ClipSynth& s, float at, float amp) {
  // Only noise above 7000 Hz is kept, which leaves the hat clear of the snare's lower range.
  s.Add({.wave = Wave::Noise,
         .start = at,
         .length = 0.04f,
         .freq = kWhite,
         .amp = amp,
         .env = Env(0.0005f, 0.03f, 0, 0.01f),
         .filter = Filter::HighPass,
         .cutoff = 7000});
}

void Music(ClipSynth& s) {
  // Eight bars of eight tokens each, written four bars to a row. Both voices read this one line,
  // so an edit to the tune reaches them together.
  static constexpr std::string_view kMelody =
      "E5 E5 G5 .  C6 .  G5 E5 | D5 .  G5 .  B5 -  A5 G5 | A5 -  E5 .  C5 .  E5 A5 | G5 -  F5 E5 F5 -  .  .  | "
      "E5 E5 G5 .  C6 .  D6 C6 | B5 .  G5 .  D6 -  B5 G5 | A5 .  C6 .  A5 G5 F5 A5 | G5 -  -  -  D5 .  B4 .  |";
  PlayLine(s, kMelody,
           {.wave = Wave::Square,
            .amp = 0.3f,
            .env = Env(0.004f, 0.8f, 0.5f, 0.03f),
            .duty = 0.25f,
            .vibratoHz = 5,
            .vibratoDepth = 0.12f,
            .filter = Filter::LowPass,
            .cutoff = 4200},
           0.85f, 0);
  // The same tune an octave down, softly, to round out the thin square.
  PlayLine(s, kMelody, {.wave = Wave::Triangle, .amp = 0.12f, .env = Env(0.004f, 0.6f, 0.4f, 0.03f)}, 0.85f, -12);

  // Chords, one a bar: root (MIDI, octave 2) and whether the third is minor.
  const int roots[kBars] = {36, 43, 45, 41, 36, 43, 41, 43};
  // Only the third bar, on A, is minor; the bars run C, G, A minor, F, C, G, F, G.
  const bool minor[kBars] = {false, false, true, false, false, false, false, false};
  // Semitones above the root: root, octave, fifth, octave, twice a bar. There is no third in it,
  // so the same pattern fits major and minor bars.
  const int bounce[8] = {0, 12, 7, 12, 0, 12, 7, 12};
  for (int bar = 0; bar < kBars; ++bar) {
    for (int i = 0; i < 8; ++i) {
      // Counts steps from the start of the loop: bar 3 with i = 2 is step 26, about 5.31 s.
      float at = (bar * 8 + i) * kEighth;
      float hz = ClipSynth::MidiHz(static_cast<float>(roots[bar] + bounce[i]));
      s.Add({.wave = Wave::Triangle,
             .start = at,
             .length = kEighth * 0.85f,
             .freq = hz,
             .amp = 0.5f,
             .env = Env(0.003f, 0.5f, 0.6f, 0.02f)});
      // A quiet square on the same note adds some edge to the triangle bass, with the low cutoff
      // keeping it out of the melody's range.
      s.Add({.wave = Wave::Square,
             .start = at,
             .length = kEighth * 0.85f,
             .freq = hz,
             .amp = 0.12f,
             .env = Env(0.003f, 0.3f, 0.3f, 0.02f),
             .filter = Filter::LowPass,
             .cutoff = 600});
    }
    // A quiet sixteenth-note arpeggio for sparkle.
    const int base = 60 + (roots[bar] - 60 + 120) % 12;
    // The base above is the root moved into 60..71: for 43, 103 % 12 = 7 gives 67, and the added
    // 120 keeps the remainder from going negative. The third is 3 semitones up in a minor bar and
    // 4 in a major one, so the A minor bar plays 69, 72, 76 and 81.
    const int arp[4] = {0, minor[bar] ? 3 : 4, 7, 12};
    // Sixteen half steps fill the bar, so the four chord notes go round four times.
    for (int i = 0; i < 16; ++i) {
      // A sixteenth lasts about 0.102 s, so a length of 0.07 s keeps the notes detached.
      s.Add({.wave = Wave::Square,
             .start = (bar * 8 + i * 0.5f) * kEighth,
             .length = 0.07f,
             .freq = ClipSynth::MidiHz(static_cast<float>(base + arp[i % 4])),
             .amp = 0.06f,
             .env = Env(0.002f, 0.1f, 0, 0.02f),
             .duty = 0.125f,
             .filter = Filter::LowPass,
             .cutoff = 3000});
    }
    // Drums: kick on one and three, snare on two and four, hats on the off-beats, a fill at the end.
    const float bar0 = bar * 8 * kEighth;
    // Beats are two steps apart, so beats one to four fall on steps 0, 2, 4 and 6.
    Kick(s, bar0, 0.8f);
    Kick(s, bar0 + 4 * kEighth, 0.8f);
    // Every second bar gets a softer extra kick a sixteenth before beat three, which leads into
    // the main one.
    if (bar % 2 == 1) Kick(s, bar0 + 3.5f * kEighth, 0.5f);
    Snare(s, bar0 + 2 * kEighth, 0.35f);
    if (bar == kBars - 1) {
      // In the last bar four sixteenth hits replace the snare on beat four and grow from 0.2 to
      // 0.275, leading back to the start of the loop.
      for (float e : {6.0f, 6.5f, 7.0f, 7.5f}) Snare(s, bar0 + e * kEighth, 0.2f + 0.05f * (e - 6.0f));
    } else {
      Snare(s, bar0 + 6 * kEighth, 0.35f);
    }
    for (int e = 1; e < 8; e += 2) {
      // The fill already has a snare on step 7, so the last hat is left out.
      if (bar == kBars - 1 && e == 7) break;
      Hat(s, bar0 + e * kEighth, 0.12f);
    }
  }
}

// ---- later games -----------------------------------------------------------------------------

void Explosion(ClipSynth& s) {
  // The cutoff sinks from 5000 to 150 Hz, so the blast starts sharp and ends as a rumble.
  s.Add({.wave = Wave::Noise,
         .length = 1.6f,
         .freq = kWhite,
         .amp = 1.0f,
         .env = Env(0.002f, 1.2f, 0, 0.3f),
         .filter = Filter::LowPass,
         .cutoff = 5000,
         .cutoffEnd = 150});
  // The sine drop gives the blast its weight, and the next layer a dull roar that lasts nearly as
  // long as the blast.
  s.Add({.length = 1.0f, .freq = 90, .freqEnd = 28, .amp = 0.9f, .env = Env(0.003f, 0.8f, 0, 0.2f)});
  s.Add({.wave = Wave::Noise,
         .length = 1.5f,
         .freq = 600,
         .amp = 0.5f,
         .env = Env(0.01f, 1.3f, 0, 0.3f),
         .filter = Filter::LowPass,
         .cutoff = 300});
  for (int i = 0; i < 20; ++i) {
    // Kept in a variable because the start time also sets the strength below.
    float t = s.Random(0.1f, 1.0f);
    // The last factor weakens later crackles: one at 0.1 s keeps its full drawn value, one at 1.0
    // s a tenth of it.
    Snap(s, t, s.Random(0.003f, 0.01f), s.Random(0.1f, 0.35f) * (1.1f - t), 1500);
  }
}

void Shot(ClipSynth& s) {
  // The blast, the falling tone and the snap start together and are heard as one crack.
  s.Add({.wave = Wave::Noise,
         .length = 0.18f,
         .freq = kWhite,
         .amp = 1.0f,
         .env = Env(0.0005f, 0.12f, 0, 0.05f),
         .filter = Filter::BandPass,
         .cutoff = 1200,
         .cutoffEnd = 600,
         .resonance = 0.8f});
  s.Add({.length = 0.2f, .freq = 260, .freqEnd = 70, .amp = 0.9f, .env = Env(0.001f, 0.15f, 0, 0.04f)});
  Snap(s, 0.0f, 0.01f, 0.5f, 3000);
  // The tail starts 0.02 s in and runs to 0.37 s, past the blast's 0.18 s, and its low cutoff
  // makes it sound like a distant echo.
  s.Add({.wave = Wave::Noise,
         .start = 0.02f,
         .length = 0.35f,
         .freq = kWhite,
         .amp = 0.3f,
         .env = Env(0.005f, 0.3f, 0, 0.05f),
         .filter = Filter::LowPass,
         .cutoff = 800});
}

void Whistle(ClipSynth& s) {
  // A referee's pea whistle: a high tone trilled by the rattling pea, with breath.
  s.Add({.length = 0.55f,
         .freq = 2800,
         .freqEnd = 3000,
         .amp = 0.8f,
         .env = Env(0.02f, 0, 1, 0.06f),
         .vibratoHz = 28,
         .vibratoDepth = 0.7f,
         .tremoloHz = 28,
         .tremoloDepth = 0.5f});
  // The breath has the tone's length, envelope and 28 Hz tremolo, so both flutter at one rate. Its
  // band is centred on 2900 Hz, the middle of the tone's rise.
  s.Add({.wave = Wave::Noise,
         .length = 0.55f,
         .freq = kWhite,
         .amp = 0.3f,
         .env = Env(0.02f, 0, 1, 0.06f),
         .tremoloHz = 28,
         .tremoloDepth = 0.5f,
         .filter = Filter::BandPass,
         .cutoff = 2900,
         .resonance = 4.0f});
}

void Pickup(ClipSynth& s) {
  s.Add({.wave = Wave::Triangle,
         .length = 0.15f,
         .freq = 500,
         .freqEnd = 1500,
         .amp = 0.6f,
         .env = Env(0.003f, 0, 1, 0.03f)});
  // G, B and D, a rising major chord.
  const float sparkle[3] = {1568.0f, 1975.5f, 2349.3f};
  for (int i = 0; i < 3; ++i) {
    // The first sparkle enters at 0.12 s, before the sweep ends at 0.15 s, and each lasts longer
    // than the 0.05 s step, so the sound has no holes.
    s.Add({.wave = Wave::Square,
           .start = 0.12f + 0.05f * i,
           .length = 0.12f,
           .freq = sparkle[i],
           .amp = 0.35f,
           .env = Env(0.002f, 0.1f, 0, 0.03f),
           .duty = 0.25f,
           .filter = Filter::LowPass,
           .cutoff = 8000});
  }
}

void Coin(ClipSynth& s) {
  // A short B that holds its level and leads into the higher E.
  s.Add({.wave = Wave::Square,
         .length = 0.07f,
         .freq = 987.8f,
         .amp = 0.6f,
         .env = Env(0.001f, 0, 1, 0.005f),
         .filter = Filter::LowPass,
         .cutoff = 7000});
  // Starts exactly where the first note's length ends; move both values together. This one decays
  // over its length, which gives the ring.
  s.Add({.wave = Wave::Square,
         .start = 0.07f,
         .length = 0.4f,
         .freq = 1318.5f,
         .amp = 0.6f,
         .env = Env(0.001f, 0.45f, 0, 0.05f),
         .filter = Filter::LowPass,
         .cutoff = 7000});
}

void Hit(ClipSynth& s) {
  // The tone's fall from 180 to 60 Hz is the body of the blow; the noise and the snap give it a
  // hard front.
  s.Add({.length = 0.13f, .freq = 180, .freqEnd = 60, .amp = 1.0f, .env = Env(0.001f, 0.1f, 0, 0.03f)});
  s.Add({.wave = Wave::Noise,
         .length = 0.09f,
         .freq = kWhite,
         .amp = 0.8f,
         .env = Env(0.0005f, 0.06f, 0, 0.02f),
         .filter = Filter::LowPass,
         .cutoff = 2500,
         .cutoffEnd = 500});
  Snap(s, 0.0f, 0.008f, 0.4f, 3500);
}

void Jump(ClipSynth& s) {
  s.Add({.wave = Wave::Square,
         .length = 0.16f,
         .freq = 280,
         .freqEnd = 720,
         .amp = 0.6f,
         .env = Env(0.002f, 0, 1, 0.04f),
         .duty = 0.25f,
         .filter = Filter::LowPass,
         .cutoff = 3000});
  // The sine follows the square's sweep exactly and fills out its thin, narrow pulse.
  s.Add({.length = 0.16f, .freq = 280, .freqEnd = 720, .amp = 0.35f, .env = Env(0.002f, 0, 1, 0.04f)});
}

void Boost(ClipSynth& s) {
  // Slow attacks and rising cutoffs in both layers make the sound build up instead of starting
  // with a hit.
  s.Add({.wave = Wave::Noise,
         .length = 0.7f,
         .freq = kWhite,
         .amp = 0.9f,
         .env = Env(0.2f, 0, 1, 0.3f),
         .filter = Filter::BandPass,
         .cutoff = 400,
         .cutoffEnd = 3500,
         .resonance = 1.5f});
  // The saw climbs two octaves, from 150 to 600 Hz, and gives the rush of air a pitch.
  s.Add({.wave = Wave::Saw,
         .length = 0.7f,
         .freq = 150,
         .freqEnd = 600,
         .amp = 0.4f,
         .env = Env(0.15f, 0, 1, 0.3f),
         .filter = Filter::LowPass,
         .cutoff = 1200,
         .cutoffEnd = 4000});
}

// Shared by all the clips below except the music.
constexpr float kPeak = 0.8f;
// Background music sits under the effects.
constexpr float kMusicPeak = 0.6f;

}  // namespace

// The string is the name a clip is registered under, so renaming a function changes nothing for
// its users. Bell, Brass, BellyBump, Footstep and the drums are building blocks and get no entry.
void RegisterGameClips(Module& m) {
  m.Clip({"Click", 0, kPeak, 1.5f, Click});
  m.Clip({"Back", 0, kPeak, 1.0f, Back});
  m.Clip({"Select", 0, kPeak, 1.0f, Select});
  m.Clip({"Start", 0, kPeak, 1.0f, Start});
  m.Clip({"Countdown", 0, kPeak, 1.0f, Countdown});
  m.Clip({"TimerWarning", 0, kPeak, 1.0f, TimerWarning});
  m.Clip({"Bump1", 0, kPeak, 1.0f, Bump1});
  m.Clip({"Bump2", 0, kPeak, 1.0f, Bump2});
  m.Clip({"Step1", 0, kPeak, 2.0f, Step1});
  m.Clip({"Step2", 0, kPeak, 2.0f, Step2});
  m.Clip({"Fall", 0, kPeak, 1.0f, Fall});
  m.Clip({"Win", 0, kPeak, 1.0f, Win});
  m.Clip({"Draw", 0, kPeak, 1.0f, Draw});
  // The only clip with a length of its own, 64 eighth notes or about 13.06 s; it has to match what
  // Music writes for the loop to join up.
  m.Clip({"Music", kBars * 8 * kEighth, kMusicPeak, 1.0f, Music});
  m.Clip({"Explosion", 0, kPeak, 2.0f, Explosion});
  m.Clip({"Shot", 0, kPeak, 2.0f, Shot});
  m.Clip({"Whistle", 0, kPeak, 1.0f, Whistle});
  m.Clip({"Pickup", 0, kPeak, 1.0f, Pickup});
  m.Clip({"Coin", 0, kPeak, 1.0f, Coin});
  m.Clip({"Hit", 0, kPeak, 2.0f, Hit});
  m.Clip({"Jump", 0, kPeak, 1.0f, Jump});
  m.Clip({"Boost", 0, kPeak, 1.0f, Boost});
}

}  // namespace pg
