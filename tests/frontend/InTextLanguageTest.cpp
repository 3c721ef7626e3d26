// Captions that follow the stored language, their translations in the scenes, and GameLanguage.
#include "FrontendFixture.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {
using pgtest::GameRun;

// A caption object with its label and translations; the translation of language i is "T<i>".
struct Caption {
  // All three point into the world of the run that made them, so a Caption is of use only while
  // that GameRun lives.
  eng::GameObject* object;
  eng::Text* label;
  pg::InTextLanguage* tr;
};

// Returns the caption still inactive. The caller changes what it needs, such as blanking one
// translation, and then activates the object.
Caption MakeCaption(GameRun& run, const std::string& start = "scene text") {
  eng::GameObject* o = run.world().Create("Caption");
  // Inactive before the components are added, so the translator does not start while its fields
  // are still empty.
  o->SetActive(false);
  auto* t = o->AddComponent<eng::Text>();
  t->text = start;
  auto* tr = o->AddComponent<pg::InTextLanguage>();
  // The order must match pg::kLanguageNames, because the tests find the expected text by index:
  // Deutsch is entry 7 in both, so its caption is "T7". A language added to one list only would
  // break that pairing.
  std::array<std::string*, 11> fields{&tr->Russian, &tr->English, &tr->Spanish, &tr->Portuguese,
                                      &tr->Turkish, &tr->Japan,   &tr->Korean,  &tr->Deutsch,
                                      &tr->French,  &tr->ChinaS,  &tr->ChinaT};
  for (size_t i = 0; i < fields.size(); ++i) *fields[i] = "T" + std::to_string(i);
  return {o, t, tr};
}

TEST(InTextLanguage, PicksTheCaptionOfTheStoredLanguage) {
  for (size_t i = 0; i < pg::kLanguageNames.size(); ++i) {
    GameRun run;
    // Stored before the caption is activated, so the name is already there when the translator
    // first looks for it.
    run.store().SetString("Language", std::string(pg::kLanguageNames[i]));
    Caption c = MakeCaption(run);
    c.object->SetActive(true);
    run.Frames(1);
    EXPECT_EQ(c.label->text, "T" + std::to_string(i)) << pg::kLanguageNames[i];
  }
}

TEST(InTextLanguage, EmptyTranslationShowsEmpty) {
  GameRun run;
  run.store().SetString("Language", "Deutsch");
  Caption c = MakeCaption(run);
  // An empty translation counts as a translation: the label is blanked and does not fall back to
  // "scene text". That differs from an unknown language, which leaves the label alone.
  c.tr->Deutsch = "";
  c.object->SetActive(true);
  run.Frames(1);
  EXPECT_EQ(c.label->text, "");
}

// Only the exact stored names count. "deutsch" fails on its case and "de" is a device code, so
// both leave the label as untouched as "Klingon" does.
TEST(InTextLanguage, NoOrUnknownLanguageLeavesTheSceneText) {
  for (const char* stored : {"", "Klingon", "deutsch", "de"}) {
    GameRun run;
    // The empty entry writes nothing, so it covers a store that has no language key.
    if (*stored) run.store().SetString("Language", stored);
    Caption c = MakeCaption(run);
    c.object->SetActive(true);
    run.Frames(1);
    EXPECT_EQ(c.label->text, "scene text") << stored;
  }
}

TEST(InTextLanguage, TranslatesAnotherObjectsLabelOrAnArtCaption) {
  GameRun run;
  run.store().SetString("Language", "French");
  eng::GameObject* target = run.world().Create("Target");
  auto* label = target->AddComponent<eng::Text>();
  label->text = "SOUND";
  eng::GameObject* other = run.world().Create("Translator");
  other->SetActive(false);
  auto* tr = other->AddComponent<pg::InTextLanguage>();
  tr->French = "SON";
  // LangText sends the translation to a label on another object; the translator's own object has
  // no Text here.
  tr->LangText = eng::Ref<eng::Text>(label);
  eng::GameObject* countdown = run.world().Create("Countdown");
  countdown->SetActive(false);
  // With no LangText and no Text on the object, the translation goes to the ArtRenderer beside the
  // translator.
  auto* art = countdown->AddComponent<eng::ArtRenderer>();
  art->text = "GO!";
  countdown->AddComponent<pg::InTextLanguage>()->French = "PARTEZ !";
  other->SetActive(true);
  countdown->SetActive(true);
  run.Frames(1);
  EXPECT_EQ(label->text, "SON");
  EXPECT_EQ(art->text, "PARTEZ !");
}

// Texts of the real scenes: Russian captions of the match HUD and the options panel.
TEST(SceneCaptions, HudAndOptionsFollowTheLanguage) {
  struct Case {
    const char* scene;
    const char* language;
    const char* path;
    const char* text;
  };
  const Case cases[] = {
      {"Sumo", "Russian", "/MatchHud/GameOverButtons/MainMenuButton/Label", "Меню"},
      {"Sumo", "Russian", "/MatchHud/GameOverPanel/Title/Label", "ИГРА ОКОНЧЕНА"},
      {"Sumo", "Japan", "/MatchHud/WinYellow/Label", "勝者!"},
      {"Sumo", "English", "/MatchHud/GameOverTie/Label", "DRAW!"},
      {"menu", "Japan", "/Options/OptionsPanel/Card/SoundLabel", "サウンド"},
      {"menu", "Korean", "/Canvas/Buttons/GameList/Header/Label", "게임을 고르세요"},
      {"menu", "ChinaT", "/Canvas/Buttons/GameList/SumoCard/Caption", "相撲"},
  };
  for (const Case& c : cases) {
    GameRun run;
    run.store().SetString("Language", c.language);
    ASSERT_TRUE(run.Open(c.scene));
    run.Frames(1);
    eng::GameObject* o = run.Find(c.path);
    ASSERT_NE(o, nullptr) << c.path;
    // HUD captions wait in hidden panels; they take their language when the panel first shows.
    for (eng::GameObject* a = o; a; a = a->transform.parent() ? &a->transform.parent()->gameObject() : nullptr)
      a->SetActive(true);
    // No frame runs between the activation and this check, so the caption has to be translated by
    // the time SetActive returns.
    EXPECT_EQ(o->GetComponent<eng::Text>()->text, c.text) << c.path;
  }
  GameRun run;
  run.store().SetString("Language", "Deutsch");
  ASSERT_TRUE(run.Open("Sumo"));
  // This caption is drawn by an ArtRenderer, not a Text, so it cannot be a row of the table above.
  // It too must be translated as soon as it is activated, with no frame in between.
  run.Find("/MatchHud/TimerAnimation")->SetActive(true);
  EXPECT_EQ(run.Find("/MatchHud/TimerAnimation")->GetComponent<eng::ArtRenderer>()->text, "LOS!");
}

// Tells captions with words from those made of digits and signs: "1-4" gives false, "1-4 PLAYER
// GAMES" gives true. Bytes from 0x80 up belong to non-ASCII UTF-8 characters and all count as
// letters, so Cyrillic or Chinese text passes, but so does a lone long dash.
bool HasLetter(const std::string& s) {
  // The unsigned type matters: with a signed char these bytes would be negative, which
  // std::isalpha does not accept, and the comparison with 0x80 would fail.
  for (unsigned char ch : s)
    if (std::isalpha(ch) || ch >= 0x80) return true;
  return false;
}

// Every caption with words in the front end's scenes and the HUD carries all eleven translations,
// and its scene text is the English one.
TEST(SceneCaptions, EveryWordedCaptionIsTranslated) {
  for (const char* scene : {"Start", "menu", "Sumo"}) {
    GameRun run;
    ASSERT_TRUE(run.Open(scene));
    // Labels that some translator writes to. They are gathered in a full pass first, because a
    // translator may sit on a different object from its label and come later in the list.
    std::vector<eng::Text*> covered;
    for (eng::GameObject* o : run.world().Objects()) {
      if (!o) continue;
      for (auto* tr : o->GetComponents<pg::InTextLanguage>()) {
        // An explicit LangText wins over the Text on the translator's own object.
        eng::Text* label = tr->LangText ? tr->LangText.get() : o->GetComponent<eng::Text>();
        for (auto name : pg::kLanguageNames) EXPECT_FALSE(tr->For(name)->empty()) << o->Path() << " " << name;
        // Null when the translator serves an art caption. Its eleven translations are still
        // checked above, but there is no Text to compare.
        if (label) {
          covered.push_back(label);
          EXPECT_EQ(label->text, tr->English) << o->Path();
        }
      }
    }
    for (eng::GameObject* o : run.world().Objects()) {
      if (!o) continue;
      for (auto* t : o->GetComponents<eng::Text>()) {
        if (!HasLetter(t->text)) continue;
        // The search is by pointer, not by wording, so two labels with the same text each need a
        // translator of their own.
        EXPECT_NE(std::find(covered.begin(), covered.end(), t), covered.end()) << scene << " " << o->Path();
      }
    }
  }
}

TEST(GameLanguage, EnablesTheLabelOfTheStoredLanguage) {
  struct Case {
    const char* stored;
    int shown;  // 0 ru, 1 en, 2 cn, -1 unchanged
  };
  // Both device codes and stored names are accepted. Languages without a label of their own, such
  // as Deutsch and Korean, show the English one, and both Chinese names share the third. A missing
  // or unknown value switches nothing.
  const Case cases[] = {{"ru_RU", 0},  {"Russian", 0}, {"en_US", 1},  {"English", 1}, {"cn_CN", 2}, {"ChinaS", 2},
                        {"ChinaT", 2}, {"Deutsch", 1}, {"Korean", 1}, {"", -1},       {"xx_XX", -1}};
  for (const Case& c : cases) {
    GameRun run;
    if (*c.stored) run.store().SetString("Language", c.stored);
    eng::GameObject* labels[3];
    for (int i = 0; i < 3; ++i) labels[i] = run.world().Create("Label" + std::to_string(i));
    // Starting as on, off, on makes "unchanged" recognisable, since no language leaves two labels
    // on.
    labels[1]->SetActive(false);  // as a scene might start them
    auto* g = run.world().Create("Switch")->AddComponent<pg::GameLanguage>();
    g->RuText = eng::Ref<eng::GameObject>(labels[0]);
    g->EnText = eng::Ref<eng::GameObject>(labels[1]);
    g->CnText = eng::Ref<eng::GameObject>(labels[2]);
    run.Frames(1);
    for (int i = 0; i < 3; ++i) {
      // For -1 the starting state must survive, which is every label but number 1. Otherwise
      // exactly the chosen label is on.
      bool expect = c.shown < 0 ? i != 1 : i == c.shown;
      EXPECT_EQ(labels[i]->activeSelf(), expect) << c.stored << " label " << i;
    }
  }
}

}  // namespace
