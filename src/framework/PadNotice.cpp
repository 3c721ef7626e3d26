/*
 * Turns gamepad changes into short messages naming the seat, in the player's language. Each frame
 * the component reads the input's list of changes, builds a line for each, then shows and logs it.
 * The pause menu uses the same unplugged line for its own note.
 */
#include "PadNotice.h"

#include "Seats.h"
#include "WinTally.h"

namespace pg {
using namespace eng;

namespace {

struct PadWords {
  std::string_view language;
  std::string_view joined, lost;  // {seat} is filled in
};
constexpr PadWords kPadWords[] = {
    {"English", "Gamepad → {seat}", "{seat}: gamepad unplugged"},
    {"Russian", "Геймпад → {seat}", "{seat}: геймпад отключён"},
    {"Spanish", "Mando → {seat}", "{seat}: mando desconectado"},
    {"Portuguese", "Controle → {seat}", "{seat}: controle desconectado"},
    {"Turkish", "Oyun kolu → {seat}", "{seat}: oyun kolu çıkarıldı"},
    {"Japan", "ゲームパッド → {seat}", "{seat}: ゲームパッドが外れました"},
    {"Korean", "게임패드 → {seat}", "{seat}: 게임패드 연결 끊김"},
    {"Deutsch", "Gamepad → {seat}", "{seat}: Gamepad getrennt"},
    {"French", "Manette → {seat}", "{seat} : manette débranchée"},
    {"ChinaS", "手柄 → {seat}", "{seat}：手柄已断开"},
    {"ChinaT", "手把 → {seat}", "{seat}：手把已中斷"},
};

// Read afresh on each call, so a language change applies from the next message. An unknown or
// unset language falls back to the first row, so English must stay there.
const PadWords& Words() {
  std::string lang = PlayerPrefs::GetString(keys::Language);
  for (const PadWords& w : kPadWords)
    if (w.language == lang) return w;
  return kPadWords[0];
}

std::string Filled(std::string_view line, int seat) {
  std::string s(line);
  // The 6 is the length of "{seat}"; only its first occurrence is filled.
  if (size_t at = s.find("{seat}"); at != std::string::npos) s.replace(at, 6, tally::SeatName(seat));
  return s;
}

}  // namespace

std::string PadJoinedLine(int seat) { return Filled(Words().joined, seat); }
std::string PadLostLine(int seat) { return Filled(Words().lost, seat); }

void PadNotice::Update() {
  Engine* e = Engine::Current();
  if (!e) return;
  for (const PadChange& c : e->input().PadChanges()) {
    lastMessage = c.connected ? PadJoinedLine(c.seat) : PadLostLine(c.seat);
    e->ShowMessage(lastMessage);
    Log::Topic("input", lastMessage);
  }
}

void PadNotice::Register(Module& m) { m.Type<PadNotice>("PadNotice"); }

}  // namespace pg
