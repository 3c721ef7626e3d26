#include "FrontendArt.h"
#include "OptionsTypes.h"
#include "frontend.h"

namespace pg {
using eng::TypeRegistry;

void RegisterFrontendModule(eng::Module& m) {
  m.Type<Init>("Init").Field("UIHelth", &Init::UIHelth);
  m.Type<IntroLanguage>("IntroLanguage")
      .Field("LogoText", &IntroLanguage::LogoText)
      .Field("LoadingText", &IntroLanguage::LoadingText);
  m.Type<Intro>("Intro");
  m.Type<InTextLanguage>("InTextLanguage")
      .Field("Russian", &InTextLanguage::Russian)
      .Field("English", &InTextLanguage::English)
      .Field("Spanish", &InTextLanguage::Spanish)
      .Field("Portuguese", &InTextLanguage::Portuguese)
      .Field("Turkish", &InTextLanguage::Turkish)
      .Field("Japan", &InTextLanguage::Japan)
      .Field("Korean", &InTextLanguage::Korean)
      .Field("Deutsch", &InTextLanguage::Deutsch)
      .Field("French", &InTextLanguage::French)
      .Field("ChinaS", &InTextLanguage::ChinaS)
      .Field("ChinaT", &InTextLanguage::ChinaT)
      .Field("LangText", &InTextLanguage::LangText);
  m.Type<GameLanguage>("GameLanguage")
      .Field("RuText", &GameLanguage::RuText)
      .Field("EnText", &GameLanguage::EnText)
      .Field("CnText", &GameLanguage::CnText);
  m.Type<CheckRate>("CheckRate").Field("RateCount", &CheckRate::RateCount);
  m.Type<RateScript>("RateScript")
      .Field("RatePanel", &RateScript::RatePanel)
      .Field("Text1", &RateScript::Text1)
      .Field("Text2", &RateScript::Text2)
      .Field("LaterButton", &RateScript::LaterButton)
      .Field("NoButton", &RateScript::NoButton)
      .Field("RateCount", &RateScript::RateCount)
      .Field("RandomCount", &RateScript::RandomCount)
      .Field("ButtonSound", &RateScript::ButtonSound)
      .Field("ButtonBack", &RateScript::ButtonBack)
      .Field("OpenPanelSound", &RateScript::OpenPanelSound)
      .Field("Source", &RateScript::Source)
      .Op("RateNow", &RateScript::RateNow)
      .Op("Later", &RateScript::Later)
      .Op("NoThanks", &RateScript::NoThanks);
  m.Type<SceneGate>("SceneGate").Field("Scenes", &SceneGate::Scenes);
  m.Type<PanelToggle>("PanelToggle").Op("Show", &PanelToggle::Show).Op("Hide", &PanelToggle::Hide);
  m.Type<ShowIfSetting>("ShowIfSetting")
      .Field("Key", &ShowIfSetting::Key)
      .Field("Value", &ShowIfSetting::Value)
      .Field("Target", &ShowIfSetting::Target);
  m.Type<ModalPanel>("ModalPanel").Field("Block", &ModalPanel::Block);
  m.Type<PanelPop>("PanelPop").Field("Duration", &PanelPop::Duration).Field("From", &PanelPop::From);

  using M = MenuController;
  auto menu = m.Type<M>("MenuController");
  menu.Field("Cam", &M::Cam)
      .Field("BotsCam", &M::BotsCam)
      .Field("RandomCamera", &M::RandomCamera)
      .Field("RandomTanksCamera", &M::RandomTanksCamera)
      .Field("BigTournamentCamera", &M::BigTournamentCamera)
      .Field("VSTournamentCamera", &M::VSTournamentCamera)
      .Field("GameNum", &M::GameNum)
      .Field("needMap", &M::needMap)
      .Field("IsSoccer", &M::IsSoccer)
      .Field("LevelName", &M::LevelName)
      .Field("GameModeRaceNo", &M::GameModeRaceNo)
      .Field("GameModeRaceYes", &M::GameModeRaceYes)
      .Field("GameModeTankNo", &M::GameModeTankNo)
      .Field("GameModeTankYes", &M::GameModeTankYes)
      .Field("TankMaps", &M::TankMaps)
      .Field("VSButton", &M::VSButton)
      .Field("VSblackButton", &M::VSblackButton)
      .Field("CanvasButtons", &M::CanvasButtons)
      .Field("CanvasHomeUI", &M::CanvasHomeUI)
      .Field("xiomiTankGames", &M::xiomiTankGames)
      .Field("xiomiTankGamesName", &M::xiomiTankGamesName)
      .Field("xiomiBankGames", &M::xiomiBankGames)
      .Field("xiomiBankGamesName", &M::xiomiBankGamesName)
      .Field("Source", &M::Source)
      .Field("ButtonSound", &M::ButtonSound)
      .Field("ButtonBack", &M::ButtonBack);
  const std::pair<const char*, void (M::*)()> ops[] = {
      {"SumoGameButton", &M::SumoGameButton},
      {"SoccerGameButton", &M::SoccerGameButton},
      {"SeaBattleGameButton", &M::SeaBattleGameButton},
      {"GhostGameButton", &M::GhostGameButton},
      {"BumperGameButton", &M::BumperGameButton},
      {"ColorGameButton", &M::ColorGameButton},
      {"BoxGameButton", &M::BoxGameButton},
      {"NinjaGameButton", &M::NinjaGameButton},
      {"ChickenGameButton", &M::ChickenGameButton},
      {"BankGameButton", &M::BankGameButton},
      {"BombGameButton", &M::BombGameButton},
      {"StickmanRun", &M::StickmanRun},
      {"TankGameButton", &M::TankGameButton},
      {"RaceGameButton", &M::RaceGameButton},
      {"TournamentButton", &M::TournamentButton},
      {"Player1", &M::Player1},
      {"Player2", &M::Player2},
      {"Player3", &M::Player3},
      {"Player4", &M::Player4},
      {"NeedBotYes", &M::NeedBotYes},
      {"NeedBotNo", &M::NeedBotNo},
      {"RunMap1", &M::RunMap1},
      {"RunMap2", &M::RunMap2},
      {"RunMap3", &M::RunMap3},
      {"RunMap4", &M::RunMap4},
      {"RaceButton1", &M::RaceButton1},
      {"RaceButton2", &M::RaceButton2},
      {"RaceButton3", &M::RaceButton3},
      {"RaceButton4", &M::RaceButton4},
      {"RaceButton5", &M::RaceButton5},
      {"RaceButton6", &M::RaceButton6},
      {"TankButton1", &M::TankButton1},
      {"TankButton2", &M::TankButton2},
      {"TankButton3", &M::TankButton3},
      {"TankButton4", &M::TankButton4},
      {"TankButton5", &M::TankButton5},
      {"TankButton6", &M::TankButton6},
      {"TankButton7", &M::TankButton7},
      {"TankButton8", &M::TankButton8},
      {"TankButtonDeath1", &M::TankButtonDeath1},
      {"TankButtonDeath2", &M::TankButtonDeath2},
      {"TankButtonFlag1", &M::TankButtonFlag1},
      {"TankButtonFlag2", &M::TankButtonFlag2},
      {"TankButtonFlag3", &M::TankButtonFlag3},
      {"GameMode1Race", &M::GameMode1Race},
      {"GameMode2Race", &M::GameMode2Race},
      {"GameMode1Tank", &M::GameMode1Tank},
      {"GameMode2Tank", &M::GameMode2Tank},
      {"GameMode3Tank", &M::GameMode3Tank},
      {"TournamentRandom", &M::TournamentRandom},
      {"TournamentTanksRandom", &M::TournamentTanksRandom},
      {"TournamentVSButton", &M::TournamentVSButton},
      {"TournamentBigButton", &M::TournamentBigButton},
      {"BackToTournaments", &M::BackToTournaments},
      {"BackToTournamentsVS", &M::BackToTournamentsVS},
      {"BackToMainMenu", &M::BackToMainMenu},
      {"BackToPlayers", &M::BackToPlayers},
      {"BackFromBots", &M::BackFromBots},
      {"SelectPlayersADs", &M::SelectPlayersADs},
      {"StartGameClick", &M::StartGameClick},
  };
  for (auto& [name, fn] : ops) menu.Op(name, fn);
  art::RegisterMenuArt(m);
  art::RegisterCardArt(m);
  art::RegisterMapArt(m);
  RegisterOptionsTypes(m);
}

}  // namespace pg
