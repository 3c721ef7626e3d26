#include "CommandLine.h"

#include <charconv>

namespace {
bool ParseInt(const std::string& s, long long& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
bool ParseDouble(const std::string& s, double& out) {
  try {
    size_t n = 0;
    out = std::stod(s, &n);
    return n == s.size();
  } catch (...) {
    return false;
  }
}
}  // namespace

const char* UsageText() {
  return R"(partygames: party mini-games for one to four players on one screen

usage: partygames [options]
  --scene NAME          open a scene directly instead of the start scene
  --players N --bots    write "PlayerNumers" (1-4) and "NeedBot" (--bots sets 1, default 0) first
  --mode N              write "GameMode" first (0 or 1)
  --tournament KIND     start a tournament as the menu would: random, tanks, big:A,B,C,D,E or vs:A,B,C
  --autopilot           human seats play with random input
  --input-script FILE   play timed seat and UI events from a JSON file
  --headless            no window, no audio device; prints a JSON summary line at the end
  --until-gameover      stop when the end-of-match buttons show (or a tournament's final scoreboard
                        offers its main-menu button)
  --seconds T           stop after T seconds of game time (default with --until-gameover: 900;
                        headless without either: 60)
  --seed S              seed of the game's random draws (default 1)
  --settings PATH       settings store file; ":memory:" keeps nothing
  --screenshot FILE     save the last frame as PNG (works headless)
  --lang CODE           use this device language instead of the system's (for example ru, ja, zh_TW)
  --log TOPIC           print a topic's log lines to standard error (host, scene, ads, all)
  --check-data          validate every scene and template, then exit
  --fullscreen          start full screen (F11 toggles)
  --help, --version

Keys: Red W A S D + Left Ctrl, Blue arrows + Right Ctrl, Green I J K L + Space,
Yellow numpad 8 4 5 6 + numpad 0. Menus: arrows, Enter, Escape. F11 full screen.
)";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--scene") {
      if (!value(c.scene)) return std::nullopt;
    } else if (a == "--players") {
      if (!value(v)) return std::nullopt;
      if (!ParseInt(v, n) || n < 0 || n > 5) {
        error = "--players takes a number from 0 to 5, got \"" + v + "\"";
        return std::nullopt;
      }
      c.players = int(n);
    } else if (a == "--bots") {
      c.bots = true;
    } else if (a == "--mode") {
      if (!value(v)) return std::nullopt;
      if (!ParseInt(v, n) || n < 0 || n > 1) {
        error = "--mode takes 0 or 1, got \"" + v + "\"";
        return std::nullopt;
      }
      c.mode = int(n);
    } else if (a == "--tournament") {
      if (!value(c.tournament)) return std::nullopt;
    } else if (a == "--autopilot") {
      c.autopilot = true;
    } else if (a == "--input-script") {
      if (!value(c.inputScript)) return std::nullopt;
    } else if (a == "--headless") {
      c.headless = true;
    } else if (a == "--until-gameover") {
      c.untilGameOver = true;
    } else if (a == "--seconds") {
      double d = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, d) || !(d >= 0) || d > 1e7) {
        error = "--seconds takes a number of seconds, got \"" + v + "\"";
        return std::nullopt;
      }
      c.seconds = d;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseInt(v, n) || n < 0) {
        error = "--seed takes a whole number, got \"" + v + "\"";
        return std::nullopt;
      }
      c.seed = uint64_t(n);
      c.seedGiven = true;
    } else if (a == "--settings") {
      if (!value(c.settings)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(c.screenshot)) return std::nullopt;
    } else if (a == "--lang") {
      if (!value(c.lang)) return std::nullopt;
    } else if (a == "--log") {
      if (!value(v)) return std::nullopt;
      c.logTopics.push_back(v);
    } else if (a == "--check-data") {
      c.checkData = true;
    } else if (a == "--fullscreen") {
      c.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      c.help = true;
    } else if (a == "--version") {
      c.version = true;
    } else {
      error = "unknown option \"" + a + "\" (see --help)";
      return std::nullopt;
    }
  }
  return c;
}
