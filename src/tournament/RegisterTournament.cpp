#include "TournamentArt.h"
#include "tournament.h"

#include "framework/framework.h"

namespace pg {
using namespace eng;

namespace {
template <class T>
void RegisterSlot(TypeBuilder<T> b) {
  b.Field("LevelSprite", &RandomLevel::LevelSprite)
      .Field("IsLevel1", &RandomLevel::IsLevel1)
      .Field("IsLevel2", &RandomLevel::IsLevel2)
      .Field("IsLevel3", &RandomLevel::IsLevel3)
      .Field("Level1", &RandomLevel::Level1)
      .Field("Level2", &RandomLevel::Level2)
      .Field("Picture", &RandomLevel::Picture)
      .Field("Caption", &RandomLevel::Caption)
      .Field("SpinInterval", &RandomLevel::SpinInterval)
      .Op("GetNewLevel", &RandomLevel::GetNewLevel)
      .Op("Settle", &RandomLevel::Settle);
}

template <class T>
void RegisterPickPanel(TypeBuilder<T> b) {
  b.Field("Source", &PickPanel::Source)
      .Field("ButtonSound", &PickPanel::ButtonSound)
      .Field("ButtonSoundBack", &PickPanel::ButtonSoundBack)
      .Field("MessageText", &PickPanel::MessageText)
      .Op("PlaySound", &PickPanel::PlaySound)
      .Op("ClearLevels", &PickPanel::ClearLevels)
      .Op("StartGame", &PickPanel::StartGame);
}
}  // namespace

void RegisterTournamentModule(eng::Module& m) {
  RegisterTournamentArt(m);
  RegisterScoreboard(m.Type<TournamentScript>("TournamentScript")
                         .Op("GreenOn", &TournamentScript::GreenOn)
                         .Op("YellowOn", &TournamentScript::YellowOn));
  RegisterScoreboard(m.Type<TournamentScriptVS>("TournamentScriptVS"));
  m.Type<FloatingLabel>("FloatingLabel")
      .Field("RiseSpeed", &FloatingLabel::RiseSpeed)
      .Field("LifeTime", &FloatingLabel::LifeTime);
  RegisterSlot(m.Type<RandomLevel>("RandomLevel"));
  RegisterSlot(m.Type<RandomLevelTanks>("RandomLevelTanks"));
  m.Type<CaseScript>("CaseScript")
      .Field("IsTanks", &CaseScript::IsTanks)
      .Field("Level1", &CaseScript::Level1)
      .Field("Level2", &CaseScript::Level2)
      .Field("Level3", &CaseScript::Level3)
      .Field("ScrollSound", &CaseScript::ScrollSound)
      .Field("OpenSound", &CaseScript::OpenSound)
      .Field("Source", &CaseScript::Source)
      .Field("MessageText", &CaseScript::MessageText)
      .Field("Panel", &CaseScript::Panel)
      .Op("Sound1", &CaseScript::Sound1)
      .Op("Sound2", &CaseScript::Sound2)
      .Op("Sound3", &CaseScript::Sound3)
      .Op("OpenLevel", &CaseScript::OpenLevel)
      .Op("BackToMenu", &CaseScript::BackToMenu)
      .Op("Cancel", &CaseScript::Cancel);
  RegisterPickPanel(m.Type<BigTournament>("BigTournament"));
  RegisterPickPanel(m.Type<VsTournamentScript>("VsTournamentScript"));
  m.Type<ChoseButtonScript>("ChoseButtonScript")
      .Field("MyLevelName", &ChoseButtonScript::MyLevelName)
      .Field("Mytext", &ChoseButtonScript::Mytext)
      .Field("BT", &ChoseButtonScript::BT)
      .Field("VSScript", &ChoseButtonScript::VSScript)
      .Field("IsVS", &ChoseButtonScript::IsVS)
      .Field("IsRace", &ChoseButtonScript::IsRace)
      .Field("IsRun", &ChoseButtonScript::IsRun)
      .Field("IsTanks", &ChoseButtonScript::IsTanks)
      .Op("MyButton", &ChoseButtonScript::MyButton);

  // A scoreboard scene has no match controller: it reports the crowning and its menu button.
  RunReport::AddReporter([](RunState& s) {
    Scoreboard* b = Scoreboard::Current();
    if (!b) return false;
    s.gameOver = b->crowned();
    s.draw = false;
    s.winners.clear();
    for (int i = 0; i < kSeats; ++i)
      if (b->crownedPositions()[size_t(i)]) s.winners.emplace_back(kSeatObjectNames[size_t(i)]);
    s.endReached = b->menuShown();
    return true;
  });
}

}  // namespace pg
