/*
 * Tests timed input scripts from JSON text to their effect on the input system. Good scripts are
 * loaded or parsed, then advanced frame by frame with the time since launch, and the recorded
 * frames show when each event arrived. Bad scripts must be refused with a single line of error
 * that says where the fault is. Parse starts its errors with a general prefix, while Load starts
 * them with the file path. Event times must not go backwards, and an event is delivered on the
 * first frame that reaches its time.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace eng {
namespace {

// Mixes the accepted forms: seats by number or by name in different letter case, whole and
// fractional times, and two events sharing the time 3.0.
constexpr const char* kGoodScript = R"({"events": [
  {"t": 1.5, "seat": 0, "button": "down"},
  {"t": 2.0, "seat": "Red", "button": "up"},
  {"t": 2.5, "seat": "blue", "stick": [0.5, -1]},
  {"t": 3.0, "click": "/Canvas/GameOverButtons/RestartButton"},
  {"t": 3.0, "nav": "submit"},
  {"t": 4, "key": "F11"}
]})";

// Plays frames of 1/60 s from launch and records what each frame saw.
struct Played {
  // The time given to the script for this frame, in seconds.
  double t;
  SeatState red, blue;
  std::vector<std::string> clicks;
  std::vector<NavAction> nav;
  bool f11;
};

// Plays whole frames up to the given time, so 5 seconds are 300 frames with the first at 1/60 s,
// not at 0. The input system is new for each call, but the script is the caller's and keeps its
// position.
std::vector<Played> Play(InputScript& script, double seconds) {
  InputSystem input;
  std::vector<Played> frames;
  for (int frame = 1; frame <= static_cast<int>(seconds * 60); ++frame) {
    // Divided afresh each frame instead of summed, so rounding does not build up: frame 90 is
    // exactly 1.5.
    double t = frame / 60.0;
    input.BeginFrame();
    // Clicks come back to the caller as object paths, whereas seat, nav and key events act on
    // input directly.
    std::vector<std::string> clicks = script.Advance(t, input);
    input.EndFrame();
    frames.push_back({t, input.Seat(0), input.Seat(1), clicks,
                      std::vector<NavAction>(input.Nav().begin(), input.Nav().end()),
                      input.KeyPressed(SDL_SCANCODE_F11)});
  }
  return frames;
}

// Time of the first frame for which `pred` holds, or -1.
template <class Pred>
double FirstTime(const std::vector<Played>& frames, Pred pred) {
  for (const Played& p : frames)
    if (pred(p)) return p.t;
  return -1;
}

TEST(InputScriptTest, PlaysEventsOnTheFirstFrameAtOrAfterTheirTime) {
  std::string path = ::testing::TempDir() + "input_script_good.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // reads it.
  std::ofstream(path) << kGoodScript;
  std::string error;
  std::optional<InputScript> script = InputScript::Load(path, &error);
  // Removed before the assertion, so a failed load leaves no file behind.
  std::remove(path.c_str());
  ASSERT_TRUE(script) << error;
  EXPECT_FALSE(script->Finished());

  std::vector<Played> frames = Play(*script, 5);
  const double frame = 1 / 60.0;
  EXPECT_NEAR(FirstTime(frames, [](const Played& p) { return p.red.down; }), 1.5, 1e-9);
  EXPECT_NEAR(FirstTime(frames, [](const Played& p) { return p.red.up; }), 2.0, 1e-9);
  double stick = FirstTime(frames, [](const Played& p) { return p.blue.x != 0; });
  EXPECT_GE(stick, 2.5);
  EXPECT_LT(stick, 2.5 + frame);
  double click = FirstTime(frames, [](const Played& p) { return !p.clicks.empty(); });
  EXPECT_NEAR(click, 3.0, 1e-9);
  // Nav and click share the time 3.0 and must arrive in the same frame.
  EXPECT_NEAR(FirstTime(frames, [](const Played& p) { return !p.nav.empty(); }), click, 1e-9);
  double key = FirstTime(frames, [](const Played& p) { return p.f11; });
  EXPECT_GE(key, 4.0);
  EXPECT_LT(key, 4.0 + frame);

  int clickFrames = 0, held = 0;
  for (const Played& p : frames) {
    if (!p.clicks.empty()) {
      ++clickFrames;
      EXPECT_EQ(p.clicks, std::vector<std::string>{"/Canvas/GameOverButtons/RestartButton"});
    }
    if (p.red.held) ++held;
  }
  EXPECT_EQ(clickFrames, 1);
  // The press shows in frame 90 and the release in frame 120, so frames 90 to 119 count as held.
  EXPECT_EQ(held, 30);  // 1.5 s to 2.0 s
  // The stick stays until changed, and is clamped to the unit disc.
  const SeatState& last = frames.back().blue;
  // The script asks for (0.5, -1), whose length is about 1.118, so the clamp has to act here.
  EXPECT_NEAR(std::hypot(last.x, last.y), 1.0f, 1e-5f);
  EXPECT_GT(last.x, 0);
  EXPECT_LT(last.y, 0);
  EXPECT_TRUE(script->Finished());
}

TEST(InputScriptTest, PressesShorterThanAFrameAreStillSeen) {
  std::string error;
  // Frame 59 is at about 0.983 s and frame 60 at 1.0 s, so seat 3's press at 0.99 and release at
  // 0.995 both fall into frame 60. A tap is a press and release in one event.
  std::optional<InputScript> script = InputScript::Parse(R"({"events": [
    {"t": 0.99, "seat": 3, "button": "down"}, {"t": 0.995, "seat": 3, "button": "up"},
    {"t": 2.0, "seat": "Green", "button": "tap"}]})",
                                                         &error);
  ASSERT_TRUE(script) << error;
  InputSystem input;
  int yellowTaps = 0, greenTaps = 0;
  for (int frame = 1; frame <= 180; ++frame) {
    input.BeginFrame();
    script->Advance(frame / 60.0, input);
    input.EndFrame();
    const SeatState& y = input.Seat(3);
    const SeatState& g = input.Seat(2);
    // Both edges with held already false is how a press that began and ended within one frame
    // looks.
    if (y.down && y.up && !y.held) ++yellowTaps;
    if (g.down && g.up && !g.held) ++greenTaps;
  }
  EXPECT_EQ(yellowTaps, 1);
  EXPECT_EQ(greenTaps, 1);
}

TEST(InputScriptTest, EmptyScriptIsFinished) {
  // Also shows that a caller may pass null when it does not want the error text.
  std::optional<InputScript> script = InputScript::Parse(R"({"events": []})", nullptr);
  ASSERT_TRUE(script);
  EXPECT_TRUE(script->Finished());
}

// Holds plain pointers and owns neither text, so strings built at run time must outlive it.
struct BadScript {
  const char* text;
  const char* message;  // expected part of the error
};

TEST(InputScriptTest, BadScriptsGiveOneLineNamingTheEvent) {
  // Each message is a part that must occur in the error, and some stop early where the rest is not
  // pinned down. Event numbers count from 0. Numbers fail at different stages: 1e300 is a valid
  // double and breaks the time range, while 1e400 overflows and is refused as JSON. The huge seat
  // number is 2^64 - 1, which must not wrap round to some small seat.
  const BadScript cases[] = {
      {"{\"events\": [", "input script: not JSON: "},
      {"[]", "input script: expected an object with an \"events\" array"},
      {R"({"events": {}})", "expected an object with an \"events\" array"},
      {R"({"events": [], "extra": 1})", "unknown top-level field \"extra\""},
      {R"({"events": [7]})", "events[0]: expected an object"},
      {R"({"events": [{"seat": 0, "button": "down"}]})", "events[0]: missing \"t\""},
      {R"({"events": [{"t": "soon", "nav": "up"}]})", "events[0]: \"t\" must be a number"},
      {R"({"events": [{"t": -1, "nav": "up"}]})", "events[0]: \"t\" must be from 0 to 86400 seconds, got -1"},
      {R"({"events": [{"t": 1e300, "nav": "up"}]})", "events[0]: \"t\" must be from 0 to 86400 seconds, got 1e+300"},
      {R"({"events": [{"t": 1e400, "nav": "up"}]})", "not JSON: line 1, column 23: number overflow parsing '1e400'"},
      {"{\"events\": [\n {\"t\": 1, \"seat\": 0, \"stick\": [-1e999, 0]}]}", "not JSON: line 2, column"},
      {R"({"events": [{"t": 1, "seat": -1, "button": "down"}]})", "events[0]: unknown seat -1"},
      {R"({"events": [{"t": 1, "seat": 18446744073709551615, "button": "down"}]})", "events[0]: unknown seat"},
      {R"({"events": [{"t": 1, "seat": 0, "stick": [1e308, 0]}]})", "events[0]: bad stick [1e+308,0]"},
      {"{\"events\": [\"\xff\"]}", "not JSON: line 1, column"},
      {R"({"events": [{"t": 1, "nav": "up"}, {"t": 1, "seat": "Purple", "button": "down"}]})",
       "events[1]: unknown seat \"Purple\""},
      {R"({"events": [{"t": 1, "seat": 4, "button": "down"}]})", "events[0]: unknown seat 4"},
      {R"({"events": [{"t": 1, "seat": 0, "button": "press"}]})", "events[0]: bad button value \"press\""},
      {R"({"events": [{"t": 1, "seat": 0, "button": true}]})", "events[0]: bad button value true"},
      {R"({"events": [{"t": 1, "seat": 0}]})", "events[0]: a seat event needs \"button\" or \"stick\""},
      {R"({"events": [{"t": 1, "seat": 0, "stick": [2, 0]}]})", "events[0]: bad stick [2,0]"},
      {R"({"events": [{"t": 1, "seat": 0, "stick": [0.5]}]})", "events[0]: bad stick"},
      {R"({"events": [{"t": 2, "nav": "up"}, {"t": 1, "nav": "up"}]})", "events[1]: out of order: t 1 comes after t 2"},
      {R"({"events": [{"t": 1, "nav": "sideways"}]})", "events[0]: bad nav value \"sideways\""},
      {R"({"events": [{"t": 1, "key": "NoSuchKey"}]})", "events[0]: unknown key \"NoSuchKey\""},
      {R"({"events": [{"t": 1, "click": ""}]})", "events[0]: \"click\" must be an object path"},
      {R"({"events": [{"t": 1}]})", "events[0]: needs one of"},
      {R"({"events": [{"t": 1, "nav": "up", "click": "/A"}]})", "events[0]: has more than one of"},
      {R"({"events": [{"t": 1, "nav": "up", "button": "down"}]})",
       "events[0]: \"button\" and \"stick\" need a \"seat\""},
      {R"({"events": [{"t": 1, "seat": 0, "buton": "down"}]})", "events[0]: unknown field \"buton\""},
  };
  std::string deep = "{\"events\": [" + std::string(5000, '[') + std::string(5000, ']') + "]}";
  // The opening text takes 12 columns and already opens two levels, the object and its array. The
  // 99th extra bracket therefore opens level 101, at column 12 + 99 = 111.
  std::string deepMessage = "not JSON: line 1, column 111: arrays and objects nested deeper than 100 levels";
  std::vector<BadScript> all(std::begin(cases), std::end(cases));
  // The pointers stay good because deep and deepMessage are not changed and live until the test
  // ends.
  all.push_back({deep.c_str(), deepMessage.c_str()});
  for (const BadScript& c : all) {
    // Cut short because the nested case is over 10,000 characters long.
    SCOPED_TRACE(std::string(c.text).substr(0, 120));
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // Searching backwards from position 0 can match at the very start alone, so this tests the
    // prefix.
    EXPECT_EQ(error.rfind("input script: ", 0), 0u) << error;
    // Must hold even where the script itself has line breaks.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(InputScriptTest, LoadNamesTheFileInErrors) {
  std::string path = ::testing::TempDir() + "input_script_bad.json";
  std::ofstream(path) << R"({"events": [{"t": 1, "seat": 9, "button": "down"}]})";
  std::string error;
  EXPECT_FALSE(InputScript::Load(path, &error));
  std::remove(path.c_str());
  EXPECT_EQ(error.rfind(path + ": events[0]: unknown seat 9", 0), 0u) << error;

  // The file was just removed, so the same path now stands for a missing one.
  EXPECT_FALSE(InputScript::Load(path, &error));
  EXPECT_EQ(error, path + ": cannot open the input script");

  // A file far longer than any script is refused before it is parsed.
  {
    std::ofstream big(path);
    big << R"({"events": [)";
    std::string event = R"({"t": 1, "seat": 0, "button": "tap"},)";
    // Writes at least 10 MB, well over the limit. The text is well formed and its times are in
    // order, so the size is the one reason to refuse it. The inner block closes the stream before
    // Load runs.
    for (size_t written = 0; written < (size_t(10) << 20); written += event.size()) big << event;
    big << R"({"t": 1, "nav": "up"}]})";
  }
  EXPECT_FALSE(InputScript::Load(path, &error));
  EXPECT_EQ(error, path + ": the input script is larger than 8 MB");
  std::remove(path.c_str());
  // A directory exists but has no text to read, which gives a different message from a missing
  // file.
  EXPECT_FALSE(InputScript::Load("/", &error));
  EXPECT_EQ(error.rfind("/: cannot read the input script", 0), 0u) << error;
}

// Scripts that once crashed or hung the parser.
TEST(InputScriptTest, HostileFilesAreRefusedWithOneLine) {
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(PG_HOSTILE_DIR)) {
    SCOPED_TRACE(e.path().filename().string());
    std::string error;
    auto script = InputScript::Load(e.path().string(), &error);
    // A file may also load without error; the form of the message is checked when it is refused.
    if (!script) {
      EXPECT_EQ(error.rfind(e.path().string() + ": ", 0), 0u) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    ++files;
  }
  // Keeps the test from passing on an empty directory, where the loop would check nothing.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace eng
