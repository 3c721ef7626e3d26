/*
 * Turns the argument strings into a CommandLine and supplies the help text and the escaping for
 * messages. ParseCommandLine walks the arguments once, left to right, and sends numbers through
 * two strict parsers. It hands the tournament kind to NormaliseTournament only after the loop. The
 * first bad argument ends the parse with a message and no result. Scene names and file paths are
 * taken as text, with no check that they exist.
 */
#include "CommandLine.h"

#include <charconv>

namespace {
// Window sides --size accepts, in pixels.
constexpr unsigned long long kMinSide = 64, kMaxSide = 8192;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Plain decimal digits only: no sign, no spaces, no hex.
bool ParseWhole(const std::string& s, unsigned long long& out) {
  if (s.empty() || !IsDigit(s[0])) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  // A value past 64 bits fails through ec, trailing text through ptr: "12x" stops at the x. In
  // that case out already holds 12, so use it only on true.
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Digits with an optional fraction ("90", "2.5"): no exponent, hex, "inf" or "nan".
bool ParseDecimal(const std::string& s, double& out) {
  // digits counts both sides of the point, so "5." and ".5" pass while "." alone fails.
  size_t i = 0, digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  // A sign stops the scan at once, so an accepted value is never negative and callers need to
  // check only the upper bound.
  if (i != s.size() || digits == 0) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

std::string Printable(std::string_view text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  auto escape = [&](unsigned char c) {
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 15];
  };
  for (size_t i = 0; i < text.size();) {
    // Plain char may be signed: without the cast, bytes from 0x80 up could turn negative and be
    // taken for control bytes.
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Newlines and tabs are escaped too, which keeps a message on one line.
    if (c < 0x20 || c == 0x7F) {
      escape(c);
      ++i;
      continue;
    }
    if (c < 0x80) {
      out += char(c);
      ++i;
      continue;
    }
    // A well-formed sequence of 2 to 4 bytes, no overlong forms, surrogates or values past U+10FFFF.
    size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    // The length is tested first, so the loop below never reads past the end of a sequence cut
    // short.
    bool ok = len != 0 && i + len <= text.size();
    for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (ok && len >= 3) {
      unsigned char c1 = static_cast<unsigned char>(text[i + 1]);
      // These lead bytes narrow the range of the second byte: E0 80 would be overlong, ED A0 a
      // surrogate, F4 90 the value U+110000.
      if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 > 0x8F))
        ok = false;
    }
    if (!ok) {
      // Only the lead byte is escaped and the scan resumes right after it, so E2 followed by "A"
      // gives "\xe2A" and the letter survives.
      escape(c);
      ++i;
      continue;
    }
    out.append(text.substr(i, len));
    i += len;
  }
  return out;
}

const char* UsageText() {
  return R"(partygames: party mini-games for one to four players on one screen

usage: partygames [options]
  --scene NAME          open a scene directly instead of the start scene
  --players N --bots    write "PlayerNumers" (1 to 4) and "NeedBot" (--bots sets 1, default 0) first
  --mode N              write "GameMode" first (0 or 1)
  --tournament KIND     start a tournament as the menu would: random, tanks, big:A,B,C,D,E or vs:A,B,C
                        (A, B... are game scenes)
  --autopilot           human seats play with random input
  --input-script FILE   play timed seat and UI events from a JSON file
  --headless            no window, no audio device; prints a JSON summary line at the end
  --until-gameover      stop when the end-of-match buttons show (or a tournament's final scoreboard
                        offers its main-menu button)
  --seconds T           stop after T seconds of game time, at most 86400 (default with
                        --until-gameover: 900; headless without either: 60)
  --seed S              seed of the game's random draws, a whole number (default: from the clock;
                        the seed used is printed to standard error)
  --settings PATH       settings store file; ":memory:" keeps nothing
  --screenshot FILE     save the last frame as PNG (works headless)
  --lang CODE           use this device language instead of the system's (for example ru, ja, zh_TW)
  --log TOPIC           print a topic's log lines to standard error (host, scene, ads, all)
  --check-data          validate every scene and template, then exit
  --fullscreen          start full screen (F11 toggles)
  --size WxH            window size in pixels, and the size of a headless screenshot (default
                        1280x720; each side from 64 to 8192)
  --help, --version

Keys: Red W A S D + Left Ctrl, Blue arrows + Right Ctrl, Green I J K L + Space,
Yellow numpad 8 4 5 6 + numpad 0. Menus: arrows, Enter, Escape. F11 full screen.
)";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as this option's value and advances i, so the loop does not read it
    // again as an option. One that starts with "--" counts as a missing value: "--scene --bots"
    // reports --scene.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = a + " needs a value";
        return false;
      }
      if (args[i + 1].empty()) {
        error = a + " needs a value, got an empty one";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    unsigned long long n = 0;
    if (a == "--scene") {
      if (!value(c.scene)) return std::nullopt;
    } else if (a == "--players") {
      if (!value(v)) return std::nullopt;
      // The range is checked on the 64-bit number before it is narrowed to int, so a huge value
      // cannot wrap into 1 to 4.
      if (!ParseWhole(v, n) || n < 1 || n > 4) {
        error = "--players takes a number from 1 to 4, got \"" + v + "\"";
        return std::nullopt;
      }
      c.players = int(n);
    } else if (a == "--bots") {
      c.bots = true;
    } else if (a == "--mode") {
      if (!value(v)) return std::nullopt;
      if (!ParseWhole(v, n) || n > 1) {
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
      if (!ParseDecimal(v, d) || d > kMaxSeconds) {
        error = "--seconds takes a number of seconds from 0 to 86400, got \"" + v + "\"";
        return std::nullopt;
      }
      c.seconds = d;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseWhole(v, n)) {
        error = "--seed takes a whole number from 0 to 18446744073709551615, got \"" + v + "\"";
        return std::nullopt;
      }
      c.seed = uint64_t(n);
      // Tells "--seed 1" apart from the default seed of 1; without this flag Run takes a seed from
      // the clock.
      c.seedGiven = true;
    } else if (a == "--settings") {
      if (!value(c.settings)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(c.screenshot)) return std::nullopt;
    } else if (a == "--lang") {
      if (!value(c.lang)) return std::nullopt;
    } else if (a == "--log") {
      if (!value(v)) return std::nullopt;
      // Topics add up when --log is repeated; a repeated --scene or --size keeps the last value.
      c.logTopics.push_back(v);
    } else if (a == "--check-data") {
      c.checkData = true;
    } else if (a == "--fullscreen") {
      c.fullscreen = true;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      // Splits at the first x: "800x600x2" leaves "600x2" for the height, which ParseWhole
      // refuses.
      size_t x = v.find('x');
      unsigned long long w = 0, h = 0;
      if (x == std::string::npos || !ParseWhole(v.substr(0, x), w) || !ParseWhole(v.substr(x + 1), h) || w < kMinSide ||
          w > kMaxSide || h < kMinSide || h > kMaxSide) {
        error = "--size takes WIDTHxHEIGHT in pixels, each from 64 to 8192, got \"" + v + "\"";
        return std::nullopt;
      }
      c.width = int(w);
      c.height = int(h);
    } else if (a == "--help" || a == "-h") {
      c.help = true;
    } else if (a == "--version") {
      c.version = true;
    } else {
      error = "unknown option \"" + a + "\" (see --help)";
      return std::nullopt;
    }
  }
  // Runs once the loop is over, so with --tournament given twice only the last kind is checked.
  if (!c.tournament.empty() && !NormaliseTournament(c.tournament, error)) return std::nullopt;
  return c;
}

bool NormaliseTournament(std::string& kind, std::string& error) {
  auto trim = [](std::string s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    // A blank string returns early, because both positions are npos and there is nothing to cut.
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
  };
  // Trimmed in place, so the caller's string has changed even when a later check fails.
  kind = trim(kind);
  if (kind == "random" || kind == "tanks") return true;
  size_t colon = kind.find(':');
  std::string head = colon == std::string::npos ? kind : kind.substr(0, colon);
  if (head != "big" && head != "vs") {
    error = "--tournament takes random, tanks, big:A,B,C,D,E or vs:A,B,C, got \"" + kind + "\"";
    return false;
  }
  size_t want = head == "big" ? 5 : 3;
  std::vector<std::string> names;
  // Without a colon, npos + 1 wraps to 0: a bare "big" is read as one name and fails the count
  // below.
  for (size_t at = colon + 1;;) {
    size_t comma = kind.find(',', at);
    names.push_back(trim(kind.substr(at, comma == std::string::npos ? std::string::npos : comma - at)));
    // Catches "vs:A,,C", and also "vs:A,B,C," since a trailing comma leaves one last empty piece.
    if (names.back().empty()) {
      error = "--tournament " + head + ": an empty scene name in \"" + kind + "\"";
      return false;
    }
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  if (names.size() != want) {
    error = "--tournament " + head + ": needs " + std::to_string(want) + " scene names separated by commas, got " +
            std::to_string(names.size());
    return false;
  }
  kind = head + ":";
  for (size_t k = 0; k < names.size(); ++k) kind += (k ? "," : "") + names[k];
  return true;
}
