#pragma once
// A seat's home in the chicken game: a chicken carried in scores for the seat `Count`, whoever
// carried it, and shows up in the coop.

#include "StreetHome.h"

namespace pg {

class ChikkenCreator : public StreetHome {
 public:
  eng::Prefab ChikkenPrefab;                 // what appears at the home for a chicken brought in
  eng::Ref<eng::GameObject> ChikkenTransform;  // where it appears (the home itself when empty)
  eng::ClipRef ChikkenSound;
  eng::Ref<eng::AudioSource> Source;  // the home's own source when left empty
  int Count = 0;                      // the seat this home scores for, 0..3 (others score nothing)

  // State.
  int Delivered = 0;  // chickens brought to this home; its look shows them

  void Awake() override;
  // A chicken arrived.
  void CreateChikken() override;

  static void Register(eng::Module& m);
};

}  // namespace pg
