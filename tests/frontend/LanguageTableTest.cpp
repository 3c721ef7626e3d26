// The loading screen's language table: device codes to the stored name and both captions.
#include "FrontendFixture.h"

namespace {

// Checks how a device's language code becomes the name kept in the store and the two captions of
// the loading screen. The rows of kRows go through pg::LanguageForCode one test at a time, and
// further tests pin the order of the table and the way a code is split into its parts. The last
// test runs the same path through the real Intro scene: it forces a code, opens the scene, and
// follows the stored name and captions until the menu takes over.
struct Row {
  const char* code;
  const char* name;
  const char* logo;
  const char* loading;
};

// The rows cover the matching rules. Case, the separator and an encoding suffix make no
// difference, and Ukrainian and Belarusian codes get the Russian row. The language part must match
// whole, so "rus" falls through to English. For Chinese the script outranks the region: "zh_HK" is
// traditional, but "zh-Hans-HK" is simplified.
const Row kRows[] = {
    {"ru", "Russian", "ИГРЫ ДЛЯ 1-4 ИГРОКОВ", "ЗАГРУЗКА..."},
    {"ru_RU.UTF-8", "Russian", "ИГРЫ ДЛЯ 1-4 ИГРОКОВ", "ЗАГРУЗКА..."},
    {"uk", "Russian", "ИГРЫ ДЛЯ 1-4 ИГРОКОВ", "ЗАГРУЗКА..."},
    {"uk_UA", "Russian", "ИГРЫ ДЛЯ 1-4 ИГРОКОВ", "ЗАГРУЗКА..."},
    {"be-BY", "Russian", "ИГРЫ ДЛЯ 1-4 ИГРОКОВ", "ЗАГРУЗКА..."},
    {"es_MX", "Spanish", "JUEGOS PARA 1-4 JUGADORES", "CARGANDO..."},
    {"pt_BR", "Portuguese", "1-4 JOGOS DE JOGADOR", "CARREGANDO..."},
    {"tr", "Turkish", "1-4 OYUNCU IÇIN OYUNLAR", "YÜKLENIYOR..."},
    {"ja_JP", "Japan", "1-4人用のゲーム", "読み込み中..."},
    {"ko", "Korean", "1-4 플레이어", "로드 중..."},
    {"de_AT", "Deutsch", "SPIELE FÜR 1-4 SPIELER", "LADEN..."},
    {"fr_CA", "French", "JEUX POUR 1-4 JOUEURS", "CHARGEMENT..."},
    {"zh_CN", "ChinaS", "游戏为玩家1-4", "载入中......"},
    {"zh-Hans-HK", "ChinaS", "游戏为玩家1-4", "载入中......"},
    {"zh_SG", "ChinaS", "游戏为玩家1-4", "载入中......"},
    {"zh_TW", "ChinaT", "遊戲為玩家1-4", "載入中......"},
    {"zh_HK", "ChinaT", "遊戲為玩家1-4", "載入中......"},
    {"zh-Hant", "ChinaT", "遊戲為玩家1-4", "載入中......"},
    {"it", "English", "1-4 PLAYER GAMES", "LOADING..."},
    {"it_IT", "English", "1-4 PLAYER GAMES", "LOADING..."},
    {"en_US", "English", "1-4 PLAYER GAMES", "LOADING..."},
    {"", "English", "1-4 PLAYER GAMES", "LOADING..."},
    {"C", "English", "1-4 PLAYER GAMES", "LOADING..."},
    {"RU", "Russian", "ИГРЫ ДЛЯ 1-4 ИГРОКОВ", "ЗАГРУЗКА..."},
    {"rus", "English", "1-4 PLAYER GAMES", "LOADING..."},
};

class LanguageRows : public testing::TestWithParam<Row> {};

TEST_P(LanguageRows, CodeGivesNameAndCaptions) {
  const Row& r = GetParam();
  const pg::LanguageRow& row = pg::LanguageForCode(r.code);
  EXPECT_EQ(row.name, r.name);
  EXPECT_EQ(row.logo, r.logo);
  EXPECT_EQ(row.loading, r.loading);
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageRows, testing::ValuesIn(kRows));

TEST(LanguageTable, RowsInOrderAndTheFirstMatchWins) {
  std::vector<std::string> names;
  for (auto& row : pg::LanguageTable()) names.emplace_back(row.name);
  // The order is part of the contract, because the search takes the first match. Counted from
  // zero, ChinaS is entry 8 and ChinaT entry 9, the two indices used below.
  EXPECT_EQ(names, (std::vector<std::string>{"Russian", "Spanish", "Portuguese", "Turkish", "Japan", "Korean",
                                             "Deutsch", "French", "ChinaS", "ChinaT", "English"}));
  // Plain Chinese matches both Chinese rows; the simplified one comes first. Every code matches the
  // last row, so a language that has a row never reaches it.
  pg::LocaleCode zh = pg::LocaleCode::Parse("zh");
  EXPECT_TRUE(pg::LanguageTable()[8].matches(zh));
  EXPECT_TRUE(pg::LanguageTable()[9].matches(zh));
  EXPECT_EQ(pg::LanguageForCode("zh").name, "ChinaS");
  EXPECT_TRUE(pg::LanguageTable().back().matches(pg::LocaleCode::Parse("ru")));
  // The stored names are the ones captions know.
  for (auto& row : pg::LanguageTable())
    EXPECT_NE(std::find(pg::kLanguageNames.begin(), pg::kLanguageNames.end(), row.name), pg::kLanguageNames.end());
}

TEST(LocaleCode, SplitsLanguageScriptAndRegion) {
  // The parts come back in lower case, "Hant" as "hant" and "TW" as "tw", so table rows can
  // compare plain strings. The encoding after the dot and the modifier after the at sign end up in
  // none of them.
  pg::LocaleCode c = pg::LocaleCode::Parse("zh-Hant_TW.UTF-8@stroke");
  EXPECT_EQ(c.language, "zh");
  EXPECT_EQ(c.script, "hant");
  EXPECT_EQ(c.region, "tw");
  // A numeric second part is a region, not a script.
  pg::LocaleCode e = pg::LocaleCode::Parse("es-419");
  EXPECT_EQ(e.language, "es");
  EXPECT_EQ(e.region, "419");
}

// The loading screen writes the language, shows its captions and hands over to the menu.
TEST(LoadingScreen, WritesTheLanguageAndLoadsTheMenu) {
  const Row cases[] = {{"uk", "Russian", "ИГРЫ ДЛЯ 1-4 ИГРОКОВ", "ЗАГРУЗКА..."},
                       {"it", "English", "1-4 PLAYER GAMES", "LOADING..."},
                       {"ko_KR", "Korean", "1-4 플레이어", "로드 중..."}};
  for (const Row& r : cases) {
    // Set before the scene opens, because the loading screen takes the device's code as it starts.
    pg::DeviceLanguage::SetOverride(r.code);
    pgtest::GameRun run;
    // The device's code must win over a name that is already stored, so each row has to replace
    // this one.
    run.store().SetString("Language", "French");  // last launch's
    ASSERT_TRUE(run.Open("Intro"));
    EXPECT_EQ(run.store().GetString("Language"), r.name);
    EXPECT_EQ(run.Find("/Canvas/LogoText")->GetComponent<eng::Text>()->text, r.logo);
    EXPECT_EQ(run.Find("/Canvas/LoadingText")->GetComponent<eng::Text>()->text, r.loading);
    // The captions stay up for at least three frames, and the menu is there 0.1 seconds later.
    run.Frames(3);
    EXPECT_EQ(run.engine().scenes().activeName(), "Intro");
    run.Seconds(0.1);
    EXPECT_EQ(run.engine().scenes().activeName(), "menu");
  }
  // The override is set by a static call and outlives the runs, so without this line later tests
  // in the process would still see "ko_KR".
  pg::DeviceLanguage::SetOverride("");
}

}  // namespace
