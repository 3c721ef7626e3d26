#pragma once
// Seats and settings keys, the match lifecycle, shared scene components and what a run reports.

#include "CameraManager.h"
#include "CharacterMarks.h"
#include "DestroyByTime.h"
#include "DestroyObjectOnTrigger.h"
#include "GameServices.h"
#include "JoystickAxes.h"
#include "MatchController.h"
#include "MatchRules.h"
#include "NoteSpawner.h"
#include "NotesScript.h"
#include "PadNotice.h"
#include "PauseMenu.h"
#include "RandomImage.h"
#include "RunReport.h"
#include "SawScript.h"
#include "ScoreMatch.h"
#include "ScreenShare.h"
#include "SeatMarks.h"
#include "Seats.h"
#include "SpawnOnDestroy.h"
#include "Spriteshadow.h"
#include "TeamMatch.h"
#include "TimerManager.h"
#include "WinTally.h"
#include "freezeRotationChild.h"

namespace pg {
// The framework module's entry point: shared scene components, the match screen's art pieces and
// the shared clips ("Game.<name>").
void RegisterFrameworkModule(eng::Module& m);
}  // namespace pg
