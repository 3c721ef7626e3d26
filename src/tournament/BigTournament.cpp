/*
 * Stores picks two to five for the later rounds; the first needs no key, since
 * PickPanel::StartGame loads it directly.
 */
#include "BigTournament.h"

#include "TournamentRules.h"

#include "framework/Seats.h"

namespace pg {

void BigTournament::WriteSchedule() {
  // Slots count from 1, so slot 2 reads Levelname[1].
  for (int slot = 2; slot <= 5; ++slot)
    eng::PlayerPrefs::SetString(TournamentRules::ScheduleKey(slot), Levelname[size_t(slot - 1)]);
  eng::PlayerPrefs::SetInt(keys::IsBigTournament, 1);
}

void BigTournament::Register(eng::Module& m) { PickPanel::Fields(m.Type<BigTournament>("BigTournament")); }

}  // namespace pg
