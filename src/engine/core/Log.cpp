/*
 * Writes topic lines and warnings to standard error. Topic lines pass through the set of enabled
 * names, while warnings skip it and touch only the atomics and a mutex.
 */
#include "Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>

namespace eng {
namespace {
std::set<std::string, std::less<>>& Topics() {
  static std::set<std::string, std::less<>> topics;
  return topics;
}
// Warnings may come from the audio device thread too.
std::atomic<int> g_warnings{0};
std::atomic<bool> g_quiet{false};
std::mutex g_write;
}  // namespace

void Log::Enable(std::string_view topic) { Topics().emplace(topic); }

bool Log::Enabled(std::string_view topic) {
  auto& t = Topics();
  return t.count("all") > 0 || t.find(topic) != t.end();
}

void Log::Topic(std::string_view topic, std::string_view line) {
  if (!Enabled(topic)) return;
  // A string_view need not end in a zero byte, hence the explicit lengths.
  std::fprintf(stderr, "[%.*s] %.*s\n", int(topic.size()), topic.data(), int(line.size()), line.data());
}

void Log::Warn(std::string_view place, std::string_view message) {
  // Counted before the quiet check, so silenced warnings still show in WarningCount.
  ++g_warnings;
  if (g_quiet) return;
  std::lock_guard lock(g_write);
  std::fprintf(stderr, "warning: %.*s: %.*s\n", int(place.size()), place.data(), int(message.size()), message.data());
}

int Log::WarningCount() { return g_warnings; }
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace eng
