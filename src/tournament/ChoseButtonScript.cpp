#include "ChoseButtonScript.h"

namespace pg {
using namespace eng;

PickPanel* ChoseButtonScript::Panel() const {
  if (IsVS) return VSScript.get();
  return BT.get();
}

void ChoseButtonScript::MyButton() {
  PickPanel* panel = Panel();
  if (!panel) {
    Log::Warn("tournament", gameObject().Path() + ": no panel to add the pick to");
    return;
  }
  if (panel->GameCount >= panel->Capacity() || panel->IsEnd) return;
  if (!IsVS) {
    if (IsRace)
      MyLevelName = "RaceMap" + std::to_string(Random::Range(1, 7));
    else if (IsRun) {
      static const char* const runs[] = {"SampleScene", "RunMap2", "RunMap3", "RunMap4"};
      MyLevelName = runs[Random::Range(0, 4)];
    } else if (IsTanks)
      MyLevelName = "TankMap" + std::to_string(Random::Range(1, 9));
  }
  ++panel->GameCount;
  panel->PlaySound();
  if (int(panel->Levelname.size()) < panel->GameCount) panel->Levelname.resize(size_t(panel->GameCount));
  panel->Levelname[size_t(panel->GameCount - 1)] = MyLevelName;
  if (Text* t = Mytext.get()) t->SetText(std::to_string(panel->GameCount));
}

void ChoseButtonScript::FixedUpdate() {
  PickPanel* panel = Panel();
  if (panel && panel->GameCount == 0)
    if (Text* t = Mytext.get()) t->SetText("");
}

void ChoseButtonScript::Register(eng::Module& m) {
  m.Type<ChoseButtonScript>("ChoseButtonScript")
      .Field("MyLevelName", &ChoseButtonScript::MyLevelName)
      .Field("Mytext", &ChoseButtonScript::Mytext)
      .Field("BT", &ChoseButtonScript::BT)
      .Field("VSScript", &ChoseButtonScript::VSScript)
      .Field("IsVS", &ChoseButtonScript::IsVS)
      .Field("IsRace", &ChoseButtonScript::IsRace)
      .Field("IsRun", &ChoseButtonScript::IsRun)
      .Field("IsTanks", &ChoseButtonScript::IsTanks)
      .Op("MyButton", &ChoseButtonScript::MyButton);
}

}  // namespace pg
