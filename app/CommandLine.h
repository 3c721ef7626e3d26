#pragma once
// The program's options, parsed from argv.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CommandLine {
  std::string scene;
  std::optional<int> players;
  bool bots = false;
  std::optional<int> mode;
  std::string tournament;
  bool autopilot = false;
  std::string inputScript;
  bool headless = false;
  bool untilGameOver = false;
  std::optional<double> seconds;
  uint64_t seed = 1;
  bool seedGiven = false;
  std::string settings;
  std::string screenshot;
  std::string lang;
  std::vector<std::string> logTopics;
  bool checkData = false;
  bool fullscreen = false;
  int width = 0, height = 0;  // --size; 0 keeps the engine's default window
  bool help = false;
  bool version = false;
};

// Longest run --seconds may ask for: a day of game time.
inline constexpr double kMaxSeconds = 86400;

// Parses the arguments; on a bad one returns nullopt with a one-line `error` (raw argument text:
// pass it through Printable before showing it).
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
// The --help text.
const char* UsageText();
// Checks a --tournament kind and writes it back in its plain form: "big: A , B,C,D,E" becomes
// "big:A,B,C,D,E". False with a message on a bad kind, count or empty name.
bool NormaliseTournament(std::string& kind, std::string& error);
// Text for a message on the terminal: invalid UTF-8 and control bytes shown as \xNN.
std::string Printable(std::string_view text);
