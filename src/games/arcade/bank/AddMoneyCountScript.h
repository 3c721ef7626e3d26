#pragma once
// A seat's home in the bank game: a bag carried in scores for the seat `Count`, whoever carried it,
// and joins the pile in the getaway van.

#include "games/arcade/chicken/chicken.h"

namespace pg {

class AddMoneyCountScript : public StreetHome {
 public:
  int Count = 0;  // the seat this home scores for, 0..3 (others score nothing)
  eng::ClipRef ChikkenSound;
  eng::Ref<eng::AudioSource> Source;  // the home's own source when left empty

  // State.
  int Delivered = 0;  // bags brought to this home; its look shows them

  void Awake() override;
  void CreateChikken() override;
  static void Register(eng::Module& m);
};

}  // namespace pg
