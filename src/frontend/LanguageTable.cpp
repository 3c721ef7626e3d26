/*
 * Turns a device locale string into a display language: Parse splits it into lower-case parts, and
 * the rows test those parts from the top until one accepts. Row order matters: ChinaT accepts any
 * "zh" and relies on ChinaS above it to take the simplified ones, and English must stay last
 * because it accepts everything.
 */
#include "LanguageTable.h"

#include <algorithm>
#include <cctype>

namespace pg {
namespace {

bool Is(const LocaleCode& c, std::initializer_list<std::string_view> langs) {
  return std::find(langs.begin(), langs.end(), c.language) != langs.end();
}

// The script outranks the region: "zh-Hans_HK" is simplified, though "hk" alone would make it
// traditional.
bool Traditional(const LocaleCode& c) {
  if (c.script == "hant") return true;
  if (c.script == "hans") return false;
  return c.region == "tw" || c.region == "hk" || c.region == "mo";
}

// Plain "zh" counts as simplified: most devices that report no region or script use it.
const LanguageRow kRows[] = {
    {"Russian", "ИГРЫ ДЛЯ 1-4 ИГРОКОВ", "ЗАГРУЗКА...",
     [](const LocaleCode& c) {
       return Is(c, {"ru", "uk", "be"});
     }},
    {"Spanish", "JUEGOS PARA 1-4 JUGADORES", "CARGANDO...", [](const LocaleCode& c) { return Is(c, {"es"}); }},
    {"Portuguese", "1-4 JOGOS DE JOGADOR", "CARREGANDO...", [](const LocaleCode& c) { return Is(c, {"pt"}); }},
    {"Turkish", "1-4 OYUNCU IÇIN OYUNLAR", "YÜKLENIYOR...", [](const LocaleCode& c) { return Is(c, {"tr"}); }},
    {"Japan", "1-4人用のゲーム", "読み込み中...", [](const LocaleCode& c) { return Is(c, {"ja"}); }},
    {"Korean", "1-4 플레이어", "로드 중...", [](const LocaleCode& c) { return Is(c, {"ko"}); }},
    {"Deutsch", "SPIELE FÜR 1-4 SPIELER", "LADEN...", [](const LocaleCode& c) { return Is(c, {"de"}); }},
    {"French", "JEUX POUR 1-4 JOUEURS", "CHARGEMENT...", [](const LocaleCode& c) { return Is(c, {"fr"}); }},
    {"ChinaS", "游戏为玩家1-4", "载入中......", [](const LocaleCode& c) { return Is(c, {"zh"}) && !Traditional(c); }},
    {"ChinaT", "遊戲為玩家1-4", "載入中......", [](const LocaleCode& c) { return Is(c, {"zh"}); }},
    {"English", "1-4 PLAYER GAMES", "LOADING...", [](const LocaleCode&) { return true; }},
};

}  // namespace

LocaleCode LocaleCode::Parse(std::string_view code) {
  LocaleCode out;
  // Encoding and modifier ("ru_RU.UTF-8@euro") say nothing about the language.
  code = code.substr(0, std::min(code.find('.'), code.find('@')));
  // The first piece is the language whatever its length; later ones are sorted by length, and the
  // first of each kind is kept. "es-419" gives region "419"; a piece of another length is dropped.
  int part = 0;
  while (!code.empty()) {
    size_t cut = code.find_first_of("-_");
    std::string piece(code.substr(0, cut));
    // The npos test ends the loop: npos + 1 wraps to 0, which would return the same text forever.
    code = cut == std::string_view::npos ? std::string_view{} : code.substr(cut + 1);
    // The cast matters because tolower is undefined for negative char values.
    for (char& ch : piece) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    if (part++ == 0)
      out.language = piece;
    else if (piece.size() == 4 && out.script.empty())
      out.script = piece;
    else if (out.region.empty() && (piece.size() == 2 || piece.size() == 3))
      out.region = piece;
  }
  return out;
}

std::span<const LanguageRow> LanguageTable() { return kRows; }

const LanguageRow& LanguageForCode(std::string_view code) {
  LocaleCode c = LocaleCode::Parse(code);
  for (const LanguageRow& row : kRows)
    if (row.matches(c)) return row;
  return kRows[std::size(kRows) - 1];
}

}  // namespace pg
