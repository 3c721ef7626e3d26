#pragma once
// The front end: start scene, loading screen and display language, main menu, localised captions,
// rate prompt, and the art of the menu.

#include "CheckRate.h"
#include "ControlsPanel.h"
#include "DeviceLanguage.h"
#include "GameLanguage.h"
#include "InTextLanguage.h"
#include "Init.h"
#include "Intro.h"
#include "IntroLanguage.h"
#include "LanguageTable.h"
#include "MenuController.h"
#include "ModalPanel.h"
#include "PanelPop.h"
#include "PanelToggle.h"
#include "RateScript.h"
#include "SceneGate.h"
#include "ShowIfSetting.h"
#include "StorePage.h"
#include "TalliesPanel.h"

namespace pg {
// The front end module's entry point: its behaviour types and art pieces ("Menu.<name>").
void RegisterFrontendModule(eng::Module& m);
}  // namespace pg
