#pragma once
// What the two street games' controllers share (chicken crossing, bank robbery): a walker per seat,
// separate bot walkers for Blue, Green and Yellow, each seat's joystick, home and score badge shown
// while the seat plays, and the scores written into the seats' labels every physics step (the plate
// under a label flashes when its score goes up: its art's value counts the seconds since).

#include "framework/framework.h"

#include <array>

namespace pg {

class StreetMatch : public ScoreMatch {
 public:
  // Scene fields (Player: the walker a person steers at each seat).
  std::array<eng::Ref<eng::GameObject>, 3> AiPlayer;              // bot walkers of Blue, Green, Yellow
  std::array<eng::Ref<eng::GameObject>, kSeats> JoystickObject;  // shown for each person's seat
  std::array<eng::Ref<eng::GameObject>, kSeats> HomeObject;      // shown for each seat in play
  std::array<eng::Ref<eng::GameObject>, kSeats> ScoreBadge;      // score and clock, shown for each seat in play
  std::array<eng::Ref<eng::Text>, kSeats> ColorText;             // the seats' scores
  // Half the size of the walled street, about the origin: a car can shove a walker through the thin
  // wall, so a walker found outside is put back inside at once.
  eng::Vec2 PlayArea{6.25f, 5.45f};

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  template <class T>
  static eng::TypeBuilder<T> Fields(eng::TypeBuilder<T> b) {
    ScoreMatch::Fields(b)
        .Field("AiPlayer", &StreetMatch::AiPlayer)
        .Field("JoystickObject", &StreetMatch::JoystickObject)
        .Field("HomeObject", &StreetMatch::HomeObject)
        .Field("ScoreBadge", &StreetMatch::ScoreBadge)
        .Field("ColorText", &StreetMatch::ColorText)
        .Field("PlayArea", &StreetMatch::PlayArea)
        .Extends("StreetMatch");
    return b;
  }

 protected:
  void SetBot(eng::GameObject& walker, bool bot) override;
  void SetMove(eng::GameObject& walker, bool move) override;
  eng::GameObject* SeatObject(int seat, bool bot) override;
  void OnSeatActive(int seat, bool bot, eng::GameObject& walker) override;

 private:
  std::array<int, kSeats> shown_{};  // the scores the labels show
  void KeepInside(eng::GameObject& walker) const;
};

}  // namespace pg
