/*
 * Stores the later picks of a two-team tournament under their schedule keys.
 */
#include "VsTournamentScript.h"

#include "TournamentRules.h"

namespace pg {

void VsTournamentScript::WriteSchedule() {
  // Slot 2 takes Levelname[1]; the first pick gets no key here.
  for (int slot = 2; slot <= 3; ++slot)
    eng::PlayerPrefs::SetString(TournamentRules::ScheduleKey(slot), Levelname[size_t(slot - 1)]);
}

void VsTournamentScript::Register(eng::Module& m) {
  PickPanel::Fields(m.Type<VsTournamentScript>("VsTournamentScript"));
}

}  // namespace pg
