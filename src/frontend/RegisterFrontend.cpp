/*
 * Fills one module with the front end's behaviour types and art, each behaviour through its own
 * static Register. A behaviour added to the front end needs its line here, or this call leaves it
 * out.
 */
#include "FrontendArt.h"
#include "OptionsTypes.h"
#include "frontend.h"

namespace pg {
void RegisterFrontendModule(eng::Module& m) {
  Init::Register(m);
  IntroLanguage::Register(m);
  Intro::Register(m);
  InTextLanguage::Register(m);
  GameLanguage::Register(m);
  CheckRate::Register(m);
  RateScript::Register(m);
  SceneGate::Register(m);
  PanelToggle::Register(m);
  ShowIfSetting::Register(m);
  ModalPanel::Register(m);
  PanelPop::Register(m);
  MenuController::Register(m);
  TalliesPanel::Register(m);
  ControlsPanel::Register(m);
  art::RegisterMenuArt(m);
  art::RegisterCardArt(m);
  art::RegisterMapArt(m);
  RegisterOptionsTypes(m);
}

}  // namespace pg
