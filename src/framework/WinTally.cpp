/*
 * Counts matches played, wins and tournament crowns per seat in the player preferences, and words
 * the wins for display. GameOf reduces a scene name to a game name, so numbered maps of one game
 * share a count; that name and the seat's colour form the key. Reads go through Count, so the
 * Record functions add to a number that is zero or more. Reset deletes the same keys for the
 * scenes it is given.
 */
#include "WinTally.h"

#include "engine/engine.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace pg::tally {
using namespace eng;

namespace {

constexpr std::string_view kPrefix = "Tally.";

// A count as stored, or 0 for a value no count can have.
int Count(const std::string& key) {
  SettingsStore& s = PlayerPrefs::Store();
  // A value that reads back as non-empty text is not taken as a count, and a negative number is
  // raised to 0 below.
  if (!s.HasKey(key) || !s.GetString(key).empty()) return 0;
  return std::max(0, s.GetInt(key));
}

// Stays at INT_MAX once there, because signed overflow is undefined.
int Bump(int n) { return n < INT_MAX ? n + 1 : n; }

struct Titled {
  std::string_view game, title;
};
// A game without a row here is shown under its own name, so a new game works before it gets a
// title.
constexpr Titled kTitles[] = {
    {"ChikkenGame", "Chicken crossing"}, {"BankGame", "Bank robbery"},  {"SeaBattle", "Sea battle"},
    {"ColorDash", "Color dash"},         {"BoxGame", "Box game"},       {"BomberGame", "Bomber"},
    {"TankFlag", "Tank flag"},           {"TankDeathmatch", "Deathmatch"}, {"AirHockey", "Air hockey"},
    {"Bumpercar", "Bumper cars"},       {"Tank", "Tank battle"},
};

struct Worded {
  std::string_view language;
  std::array<std::string_view, kSeats> seats;
  std::string_view line;  // {seat}, {n} and {game} are filled in
  std::string_view one;   // the same for a single win, where the language says it otherwise
};
// Rows that leave out the last text have an empty one, and WinsLine then uses the general line for
// a single win too.
constexpr Worded kWords[] = {
    {"English", {"Red", "Blue", "Green", "Yellow"}, "{seat}: {n} wins in {game}", "{seat}: 1 win in {game}"},
    {"Russian", {"Красный", "Синий", "Зелёный", "Жёлтый"}, "{seat}: побед в {game}: {n}"},
    {"Spanish", {"Rojo", "Azul", "Verde", "Amarillo"}, "{seat}: {n} victorias en {game}", "{seat}: 1 victoria en {game}"},
    {"Portuguese", {"Vermelho", "Azul", "Verde", "Amarelo"}, "{seat}: {n} vitórias em {game}", "{seat}: 1 vitória em {game}"},
    {"Turkish", {"Kırmızı", "Mavi", "Yeşil", "Sarı"}, "{seat}: {game} oyununda {n} galibiyet"},
    {"Japan", {"赤", "青", "緑", "黄"}, "{seat}: {game}で{n}勝"},
    {"Korean", {"빨강", "파랑", "초록", "노랑"}, "{seat}: {game} {n}승"},
    {"Deutsch", {"Rot", "Blau", "Grün", "Gelb"}, "{seat}: {n} Siege in {game}", "{seat}: 1 Sieg in {game}"},
    {"French", {"Rouge", "Bleu", "Vert", "Jaune"}, "{seat} : {n} victoires en {game}", "{seat} : 1 victoire en {game}"},
    {"ChinaS", {"红", "蓝", "绿", "黄"}, "{seat}：{game} 胜 {n} 场"},
    {"ChinaT", {"紅", "藍", "綠", "黃"}, "{seat}：{game} 勝 {n} 場"},
};

const Worded& Words() {
  std::string lang = PlayerPrefs::GetString(keys::Language);
  for (const Worded& w : kWords)
    if (w.language == lang) return w;
  // An unset or unknown language gets the first row, so English must stay first.
  return kWords[0];
}

void Fill(std::string& s, std::string_view field, std::string_view value) {
  // Only the first occurrence is replaced and a missing field is ignored, so each language can
  // place the fields in its own order.
  size_t at = s.find(field);
  if (at != std::string::npos) s.replace(at, field.size(), value);
}

bool ValidSeat(int seat) { return seat >= 0 && seat < kSeats; }

}  // namespace

std::string GameOf(std::string_view scene) {
  size_t end = scene.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(scene[end - 1]))) --end;
  // The first run map kept the name it was made under.
  if (scene == "SampleScene") return "Run";
  std::string_view base = scene.substr(0, end);
  // "SumoMap12" loses its digits, then "Map", and gives "Sumo". The length check keeps a bare
  // "Map" from becoming empty, and a name made only of digits is returned whole below.
  if (base.size() > 3 && base.ends_with("Map")) base.remove_suffix(3);
  return std::string(base.empty() ? scene : base);
}

std::string GameTitle(std::string_view game) {
  for (const Titled& t : kTitles)
    if (t.game == game) return std::string(t.title);
  return std::string(game);
}

// The seat indexes the colour names unchecked, so it must be validated first. Seat 0 of "Tank"
// gives "Tally.Tank.Red.Played". Changing the format would orphan counts already stored.
std::string PlayedKey(std::string_view game, int seat) {
  return std::string(kPrefix) + std::string(game) + "." + std::string(kSeatColourNames[size_t(seat)]) + ".Played";
}
std::string WinsKey(std::string_view game, int seat) {
  return std::string(kPrefix) + std::string(game) + "." + std::string(kSeatColourNames[size_t(seat)]) + ".Wins";
}
std::string CrownsKey(int seat) {
  return std::string(kPrefix) + "Crowns." + std::string(kSeatColourNames[size_t(seat)]);
}

SeatTally Read(std::string_view game, int seat) {
  if (!ValidSeat(seat) || game.empty()) return {};
  SeatTally t{Count(PlayedKey(game, seat)), Count(WinsKey(game, seat))};
  if (t.wins > t.played) t.wins = 0;  // no seat wins more matches than it played
  return t;
}

int Crowns(int seat) { return ValidSeat(seat) ? Count(CrownsKey(seat)) : 0; }

void RecordMatch(std::string_view game, const std::array<bool, kSeats>& played, const std::array<bool, kSeats>& won) {
  if (game.empty()) return;
  for (int s = 0; s < kSeats; ++s) {
    // A winning seat counts as having played even if it was not marked so, which keeps wins from
    // exceeding matches played.
    if (!played[size_t(s)] && !won[size_t(s)]) continue;
    SeatTally t = Read(game, s);
    t.played = Bump(t.played);
    if (won[size_t(s)]) t.wins = Bump(t.wins);
    PlayerPrefs::SetInt(PlayedKey(game, s), t.played);
    PlayerPrefs::SetInt(WinsKey(game, s), t.wins);
  }
}

void RecordCrowns(const std::array<bool, kSeats>& crowned) {
  for (int s = 0; s < kSeats; ++s)
    if (crowned[size_t(s)]) PlayerPrefs::SetInt(CrownsKey(s), Bump(Crowns(s)));
}

std::vector<std::string> Games(const std::vector<std::string>& scenes) {
  std::vector<std::string> out;
  for (const std::string& scene : scenes) {
    std::string g = GameOf(scene);
    // The linear search keeps the games in the order their first scene appears.
    if (std::find(out.begin(), out.end(), g) == out.end()) out.push_back(g);
  }
  return out;
}

void Reset(const std::vector<std::string>& scenes) {
  // Games are derived from the given scenes, so counts of a game with no scene in the list remain.
  // Crowns belong to no game and are always removed.
  for (const std::string& g : Games(scenes))
    for (int s = 0; s < kSeats; ++s) {
      PlayerPrefs::DeleteKey(PlayedKey(g, s));
      PlayerPrefs::DeleteKey(WinsKey(g, s));
    }
  for (int s = 0; s < kSeats; ++s) PlayerPrefs::DeleteKey(CrownsKey(s));
}

std::string SeatName(int seat) { return ValidSeat(seat) ? std::string(Words().seats[size_t(seat)]) : std::string(); }

std::string WinsLine(std::string_view game, int seat) {
  if (!ValidSeat(seat)) return {};
  const int wins = Read(game, seat).wins;
  const Worded& w = Words();
  // One win for Red in "Tank" reads "Red: 1 win in Tank battle"; none reads "Red: 0 wins in Tank
  // battle".
  std::string s(wins == 1 && !w.one.empty() ? w.one : w.line);
  Fill(s, "{seat}", SeatName(seat));
  Fill(s, "{n}", std::to_string(wins));
  Fill(s, "{game}", GameTitle(game));
  return s;
}

}  // namespace pg::tally
