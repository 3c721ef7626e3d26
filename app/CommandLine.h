#pragma once
// The program's options, parsed from argv.

#include <optional>
#include <string>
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
  bool help = false;
  bool version = false;
};

// Parses the arguments; on a bad one returns nullopt with a one-line `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
// The --help text.
const char* UsageText();
