#pragma once
// Log lines by topic. Warnings always go to standard error; topic lines only when the topic is on.

#include <string>
#include <string_view>

namespace eng {

class Log {
 public:
  // Turns a topic on ("host", "scene", "physics", ...); "all" turns every topic on.
  static void Enable(std::string_view topic);
  static bool Enabled(std::string_view topic);
  // A topic line: written to standard error only while the topic is on.
  static void Topic(std::string_view topic, std::string_view line);
  // Bad data or a recoverable failure, with its place (a file, an object path): always written.
  // Any thread but the audio callback (it may block).
  static void Warn(std::string_view place, std::string_view message);
  // Counts warnings, so tests can check that a run was clean.
  static int WarningCount();
  // Silences warnings on standard error (tests that feed bad data on purpose).
  static void SetQuiet(bool quiet);
};

}  // namespace eng
