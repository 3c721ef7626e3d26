#pragma once
// A game button of the big or two-team panel: each press adds its game as the next pick and shows
// the pick's number on the button (every number, for a game picked more than once). A game this
// build has none of the scenes of is greyed and cannot be picked.

#include "BigTournament.h"
#include "VsTournamentScript.h"

#include <string>
#include <vector>

namespace pg {

class ChoseButtonScript : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  // Scene fields.
  std::string MyLevelName;     // the scene this button adds (race, run, tank buttons draw one)
  eng::Ref<eng::Text> Mytext;  // the pick number
  eng::Ref<BigTournament> BT;
  eng::Ref<VsTournamentScript> VSScript;
  bool IsVS = false, IsRace = false, IsRun = false, IsTanks = false;

  void Awake() override;
  void FixedUpdate() override;
  // The scenes a press may add: the button's scene, or the maps of its game.
  std::vector<std::string> Choices() const;
  // Button.
  void MyButton();

 private:
  PickPanel* Panel() const;
};

}  // namespace pg
