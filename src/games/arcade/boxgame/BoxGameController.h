#pragma once
// The box game: forty seconds of slapping one shared button. The mystery box changes its face
// every 0.2 s between +1, +2, +3, +5 and a bomb (-5); the first hand on the button scores the face
// shown and the box freezes for 0.8 s. The top score wins at the clock, below zero too.

#include "framework/framework.h"

#include <array>
#include <vector>

namespace pg {

class BoxGameController : public ScoreMatch {
 public:
  // Scene fields.
  std::array<eng::Ref<eng::Text>, kSeats> ColorText;        // each seat's score
  std::array<eng::Ref<eng::GameObject>, kSeats> ScoreBadge;  // shown for every seat in play
  std::array<eng::Ref<eng::GameObject>, 5> Img;              // the faces +1, +2, +3, +5, bomb
  std::array<eng::Ref<eng::GameObject>, kSeats> BoxLight;    // the scorer's light
  eng::Ref<eng::Animator> Anim;                              // the box ("MisteryBoxAnimation")
  eng::Prefab TextPrefab;                                    // the "+N" pop-up, label on a child "Text"
  eng::ClipRef CoinSound, BombSound;

  // State.
  int BlockCount = 1;        // the value shown
  bool IsBomb = false;
  bool PressButton = true;   // locked: no scoring
  float PressTimer = 0;      // seconds since the face changed
  int PressCount = 0;        // the seat of the hand that hit the button

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void StartGame() override;

  // Operations.
  void BoxButton();
  void BoxPlay();
  // A hand reached the unlocked button: hands that reach it in the same frame draw lots for the
  // hit in the frame's update, so no seat wins ties by the order contacts are reported in.
  void Claim(int seat);

  static void Register(eng::Module& m);

 protected:
  void SetBot(eng::GameObject& hand, bool bot) override;
  void SetMove(eng::GameObject& hand, bool move) override;
  void OnSeatActive(int seat, bool bot, eng::GameObject& hand) override;
  float GameLength() const override { return 40; }
  // Seats not in play never rank, so two people below zero still have a winner.
  std::array<int, kSeats> Scores() const override;

 private:
  std::vector<int> claims_;  // seats on the button this frame
};

}  // namespace pg
