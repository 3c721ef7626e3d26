/*
 * Turns a JSON script into a checked list of timed events and feeds them to an InputSystem as time
 * passes. Load and Parse both end in ParseNamed, which stops at the first mistake and gives back
 * no script, so Advance can rely on events that are valid and in time order. Advance moves next_
 * forward through the list; seat, nav and key events go to the input system, while click paths
 * return to the caller.
 */
#include "InputScript.h"

#include "InputSystem.h"

#include "engine/data/JsonText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace eng {

namespace {

using nlohmann::json;

// Keeps messages on one line whatever the text quoted back from the file contains.
std::string OneLine(std::string s) {
  for (char& c : s)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return s;
}

// A value quoted back in a message, cut short so a whole object cannot flood the line.
std::string Quote(const json& v) { return JsonText::Quote(v); }

// Fields outside this list are refused, so a misspelt one gives an error instead of an event that
// does less than its line says. A new field must be added here too.
constexpr std::array<std::string_view, 7> kFields{"t", "seat", "button", "stick", "click", "nav", "key"};
// An event carries exactly one of these; button and stick are parts of a seat event and do not
// count as kinds.
constexpr std::array<std::string_view, 4> kKinds{"seat", "click", "nav", "key"};
constexpr std::array<std::pair<std::string_view, NavAction>, 7> kNavNames{{{"up", NavAction::Up},
                                                                           {"down", NavAction::Down},
                                                                           {"left", NavAction::Left},
                                                                           {"right", NavAction::Right},
                                                                           {"submit", NavAction::Submit},
                                                                           {"back", NavAction::Back},
                                                                           {"pause", NavAction::Pause}}};

}  // namespace

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
  std::string text, why;
  if (!JsonText::ReadFile(path, kMaxBytes, text, why)) {
    // "cannot open: ...", "cannot read: ..." or "larger than 8 MB"
    if (why.starts_with("cannot open"))
      why = "cannot open the input script";
    else if (why.starts_with("cannot read"))
      why = "cannot read the input script";
    else
      why = "the input script is " + why;
    if (error) *error = OneLine(path + ": " + why);
    return std::nullopt;
  }
  return ParseNamed(text, path, error);
}

std::optional<InputScript> InputScript::Parse(const std::string& jsonText, std::string* error) {
  return ParseNamed(jsonText, "input script", error);
}

std::optional<InputScript> InputScript::ParseNamed(const std::string& jsonText, const std::string& place,
                                                   std::string* error) {
  auto fail = [&](const std::string& message) -> std::optional<InputScript> {
    if (error) *error = OneLine(place + ": " + message);
    return std::nullopt;
  };

  // Load has already applied this limit while reading; text given straight to Parse meets it here.
  if (jsonText.size() > kMaxBytes) return fail("larger than " + std::to_string(kMaxBytes >> 20) + " MB");
  std::string why;
  std::optional<json> parsed = JsonText::Parse(jsonText, why);
  if (!parsed) return fail("not JSON: " + why);
  const json& doc = *parsed;
  // The order matters: looking up a missing key in a const json object is undefined, so contains
  // comes before the lookup, here and for the event fields below.
  if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array())
    return fail("expected an object with an \"events\" array");
  for (const auto& [key, value] : doc.items())
    if (key != "events") return fail("unknown top-level field \"" + key + "\"");

  InputScript script;
  const json& list = doc["events"];
  for (size_t i = 0; i < list.size(); ++i) {
    const json& ev = list[i];
    auto bad = [&](const std::string& message) { return fail("events[" + std::to_string(i) + "]: " + message); };
    if (!ev.is_object()) return bad("expected an object, got " + Quote(ev));

    for (const auto& [key, value] : ev.items()) {
      if (std::find(kFields.begin(), kFields.end(), key) == kFields.end()) return bad("unknown field " + Quote(key));
    }
    Event out;
    if (!ev.contains("t")) return bad("missing \"t\" (seconds since launch)");
    const json& t = ev["t"];
    if (!t.is_number()) return bad("\"t\" must be a number of seconds, got " + Quote(t));
    out.t = t.get<double>();
    // Written as negated tests so that NaN, which fails both comparisons, is refused too. The ends
    // 0 and 86400 are accepted.
    if (!(out.t >= 0) || !(out.t <= kMaxTime))
      return bad("\"t\" must be from 0 to " + std::to_string(int(kMaxTime)) + " seconds, got " + Quote(t));
    // Advance stops at the first event that is not due, so an earlier time placed later would play
    // late. Equal times pass: 2.5 after 2.5 is accepted, 2.0 after 2.5 is not.
    if (!script.events_.empty() && out.t < script.events_.back().t)
      return bad("out of order: t " + Quote(t) + " comes after t " + json(script.events_.back().t).dump());

    int kinds = 0;
    for (std::string_view k : kKinds) kinds += ev.contains(k) ? 1 : 0;
    if (kinds == 0) return bad("needs one of \"seat\", \"click\", \"nav\", \"key\"");
    if (kinds > 1) return bad("has more than one of \"seat\", \"click\", \"nav\", \"key\"");
    // Without this, a stick beside a click would pass as a known field and then be ignored.
    if (!ev.contains("seat") && (ev.contains("button") || ev.contains("stick")))
      return bad("\"button\" and \"stick\" need a \"seat\"");

    if (ev.contains("seat")) {
      out.kind = Event::Kind::Seat;
      const json& seat = ev["seat"];
      std::optional<int> s;
      // A seat written as 1.0 is not an integer to the JSON library and is refused. The range is
      // checked in 64 bits, before the cast to int could cut a large value down to a valid seat.
      if (seat.is_number_integer() && seat.get<int64_t>() >= 0 && seat.get<int64_t>() < kSeatCount)
        s = static_cast<int>(seat.get<int64_t>());
      else if (seat.is_string())
        s = SeatFromName(seat.get<std::string>());
      if (!s) return bad("unknown seat " + Quote(seat) + " (expected 0-3 or Red, Blue, Green, Yellow)");
      out.seat = *s;
      if (!ev.contains("button") && !ev.contains("stick")) return bad("a seat event needs \"button\" or \"stick\"");
      if (ev.contains("button")) {
        const json& b = ev["button"];
        // A value that is not a string becomes an empty name, which matches none of the words and
        // so reaches the same error.
        std::string name = b.is_string() ? b.get<std::string>() : "";
        if (name == "down")
          out.button = Event::Button::Down;
        else if (name == "up")
          out.button = Event::Button::Up;
        else if (name == "tap")
          out.button = Event::Button::Tap;
        else
          return bad("bad button value " + Quote(b) + " (expected \"down\", \"up\" or \"tap\")");
      }
      if (ev.contains("stick")) {
        const json& st = ev["stick"];
        bool ok = st.is_array() && st.size() == 2 && st[0].is_number() && st[1].is_number();
        if (ok) {
          double x = st[0].get<double>(), y = st[1].get<double>();
          // Each axis is checked alone, so [1, 1] passes; the input system later shortens it to
          // length 1, about (0.707, 0.707).
          ok = x >= -1 && x <= 1 && y >= -1 && y <= 1;
          out.stick = std::pair{static_cast<float>(x), static_cast<float>(y)};
        }
        if (!ok) return bad("bad stick " + Quote(st) + " (expected [x, y] with numbers in [-1, 1])");
      }
    } else if (ev.contains("click")) {
      out.kind = Event::Kind::Click;
      const json& c = ev["click"];
      if (!c.is_string() || c.get<std::string>().empty())
        return bad("\"click\" must be an object path such as \"/Canvas/Button\", got " + Quote(c));
      out.click = c.get<std::string>();
    } else if (ev.contains("nav")) {
      out.kind = Event::Kind::Nav;
      const json& n = ev["nav"];
      std::string name = n.is_string() ? n.get<std::string>() : "";
      auto it = std::find_if(kNavNames.begin(), kNavNames.end(), [&](const auto& p) { return p.first == name; });
      if (it == kNavNames.end())
        return bad("bad nav value " + Quote(n) + " (expected up, down, left, right, submit, back or pause)");
      out.nav = it->second;
    } else {
      out.kind = Event::Kind::Key;
      const json& k = ev["key"];
      // SDL's name table is static, so this works before SDL_Init.
      if (k.is_string()) out.key = SDL_GetScancodeFromName(k.get<std::string>().c_str());
      // Covers both a name SDL does not know and a value that is not a string, since key then
      // keeps its default.
      if (out.key == SDL_SCANCODE_UNKNOWN)
        return bad("unknown key " + Quote(k) + " (expected an SDL key name such as \"F11\")");
    }
    script.events_.push_back(std::move(out));
  }
  return script;
}

std::vector<std::string> InputScript::Advance(double t, InputSystem& input) {
  std::vector<std::string> clicks;
  // Plays everything a long frame has passed: with events at 1.0 and 1.2, a call at 1.25 plays
  // both. next_ is kept between calls, so nothing plays twice, and a smaller t plays nothing.
  for (; next_ < events_.size() && events_[next_].t <= t; ++next_) {
    const Event& ev = events_[next_];
    switch (ev.kind) {
      case Event::Kind::Seat:
        if (ev.button == Event::Button::Tap) {
          // Two changes before the frame ends: the seat latches both edges.
          input.SetScriptedSeat(ev.seat, true, ev.stick);
          input.SetScriptedSeat(ev.seat, false, std::nullopt);
        } else {
          // Stays empty for an event with only a stick, so the button is left as it was.
          std::optional<bool> held;
          if (ev.button != Event::Button::None) held = ev.button == Event::Button::Down;
          input.SetScriptedSeat(ev.seat, held, ev.stick);
        }
        break;
      case Event::Kind::Click:
        // Clicks are collected and not played here, so the caller gets them after the seat, nav
        // and key events of the same call, even those later in the file.
        clicks.push_back(ev.click);
        break;
      case Event::Kind::Nav:
        input.InjectNav(ev.nav);
        break;
      case Event::Kind::Key:
        input.InjectKeyPress(ev.key);
        break;
    }
  }
  return clicks;
}

// A script with no events is finished from the start.
bool InputScript::Finished() const { return next_ >= events_.size(); }

}  // namespace eng
