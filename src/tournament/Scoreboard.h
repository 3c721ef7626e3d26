#pragma once
// What the two tournament scoreboards share: the seat displays, the reveal of one display's
// points, the crowning, the hand-over to the next match and the way back to the menu.

#include "TournamentRules.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"

#include <array>
#include <string>
#include <vector>

namespace pg {

class Scoreboard : public eng::Behaviour {
 public:
  // The fields and operations every scoreboard type shares, for its registration.
  template <class T>
  static eng::TypeBuilder<T> Fields(eng::TypeBuilder<T> b);
  // Scene fields; every array is indexed by display position (the seat order).
  std::array<int, kSeats> ColorCount{};
  std::array<eng::Ref<eng::Text>, kSeats> CountText;
  std::array<eng::Ref<eng::GameObject>, kSeats> BlackLight, Stars, PlusObj, Confetti;
  std::array<eng::Ref<eng::Animator>, kSeats> Anim;
  eng::Prefab FloatingText;  // spawned at a total with "+N" in its child text
  eng::Ref<eng::GameObject> ButtonMenu;
  eng::Ref<eng::Text> MessageText;  // shown when the tournament cannot go on
  eng::Ref<eng::Text> RoundText;    // "Round {1} of {2}" in the player's language, filled in
  eng::Ref<eng::AudioSource> Source;
  eng::ClipRef CountPlusSound, LuserSound, WinnerSound, ButtonSound;

  // State read from the settings store at creation.
  int PlayerNumers = 0;
  int TournamentLevelCount = 0;  // the match just played, 1-based
  std::string Level2name, Level3name, Level4name, Level5name;

  // The running scene's scoreboard, or null.
  static Scoreboard* Current();

  // Operations (named: delayed calls and buttons use them).
  void GetButtons();
  void MainMenuButton();

  // Read by tests and the run report.
  bool crowned() const { return crownedAny_; }
  const std::array<bool, kSeats>& crownedPositions() const { return crowned_; }
  bool menuShown() const;
  // Why the tournament stopped early ("" while it runs normally).
  const std::string& stopReason() const { return stopReason_; }

  void Awake() override;
  void OnDestroy() override;

 protected:
  // Reads the schedule, the round count and "PlayerNumers"; shows the totals.
  void ReadSession();
  void ShowTotal(int position, int total);
  // Reveals `positions` with `points` earned, added to ColorCount[entry].
  void Reveal(const std::vector<int>& positions, int points, int entry);
  // Stores `advance`'s round count and loads its scheduled scene, or ends the tournament with a
  // message when that scene is missing or does not load.
  void Continue(const TournamentRules::Advance& advance);
  // Crowns `positions` (plays the winner sound once when any is crowned).
  void Crown(const std::vector<int>& positions);
  virtual int MatchCount() const = 0;

 private:
  void Stop(const std::string& why);
  std::array<bool, kSeats> crowned_{};
  bool crownedAny_ = false;
  std::string stopReason_;
};

template <class T>
eng::TypeBuilder<T> Scoreboard::Fields(eng::TypeBuilder<T> b) {
  return b.Field("CountText", &Scoreboard::CountText)
      .Field("BlackLight", &Scoreboard::BlackLight)
      .Field("Stars", &Scoreboard::Stars)
      .Field("PlusObj", &Scoreboard::PlusObj)
      .Field("Confetti", &Scoreboard::Confetti)
      .Field("Anim", &Scoreboard::Anim)
      .Field("FloatingText", &Scoreboard::FloatingText)
      .Field("ButtonMenu", &Scoreboard::ButtonMenu)
      .Field("MessageText", &Scoreboard::MessageText)
      .Field("RoundText", &Scoreboard::RoundText)
      .Field("Source", &Scoreboard::Source)
      .Field("CountPlusSound", &Scoreboard::CountPlusSound)
      .Field("LuserSound", &Scoreboard::LuserSound)
      .Field("WinnerSound", &Scoreboard::WinnerSound)
      .Field("ButtonSound", &Scoreboard::ButtonSound)
      .Op("GetButtons", &Scoreboard::GetButtons)
      .Op("MainMenuButton", &Scoreboard::MainMenuButton)
      .Op("EndTournament", &T::EndTournament)
      .Op("RedOn", &T::RedOn)
      .Op("BlueOn", &T::BlueOn);
}

}  // namespace pg
