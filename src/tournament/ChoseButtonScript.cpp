/*
 * Turns a press into the next entry of the panel's shared pick list. MyButton only raises
 * GameCount and fills Levelname; the panel's own FixedUpdate notices the full count and starts the
 * match. In the other direction, each button polls GameCount to learn that the picks were cleared.
 */
#include "ChoseButtonScript.h"

namespace pg {
using namespace eng;

namespace {
std::vector<std::string> Numbered(const char* prefix, int last) {
  std::vector<std::string> out;
  for (int i = 1; i <= last; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

std::vector<std::string> Built(const std::vector<std::string>& scenes) {
  std::vector<std::string> out;
  SceneManager* sm = SceneManager::Current();
  for (const std::string& s : scenes)
    if (sm && sm->IndexOf(s) >= 0) out.push_back(s);
  return out;
}

void Dim(GameObject& o) {
  for (Text* t : o.GetComponents<Text>()) t->opacity = 0.55f;
  for (GameObject* c : o.transform.children()) Dim(*c);
}
}  // namespace

PickPanel* ChoseButtonScript::Panel() const {
  if (IsVS) return VSScript.get();
  return BT.get();
}

// The flags are tested in order, so race wins over run and run over tanks; a two-team button
// ignores them and offers only MyLevelName.
std::vector<std::string> ChoseButtonScript::Choices() const {
  if (!IsVS) {
    if (IsRace) return Numbered("RaceMap", 6);
    if (IsRun) return {"SampleScene", "RunMap2", "RunMap3", "RunMap4"};
    if (IsTanks) return Numbered("TankMap", 8);
  }
  return {MyLevelName};
}

// One built scene is enough to keep the button active, because MyButton draws from the built ones
// only.
void ChoseButtonScript::Awake() {
  if (!Built(Choices()).empty()) return;
  if (auto* b = GetComponent<Button>()) b->interactable = false;
  for (GameObject* c : transform().children()) Dim(*c);
}

void ChoseButtonScript::MyButton() {
  PickPanel* panel = Panel();
  if (!panel) {
    Log::Warn("tournament", gameObject().Path() + ": no panel to add the pick to");
    return;
  }
  // The panel starts only when GameCount equals Capacity() exactly, so a pick beyond that would
  // leave it waiting forever.
  if (panel->GameCount >= panel->Capacity() || panel->IsEnd) return;
  const std::vector<std::string> built = Built(Choices());
  if (built.empty()) return;
  // A game of several maps draws one of the maps this build has.
  if (!IsVS && (IsRace || IsRun || IsTanks)) MyLevelName = built[size_t(Random::Range(0, int(built.size())))];
  ++panel->GameCount;
  panel->PlaySound();
  if (int(panel->Levelname.size()) < panel->GameCount) panel->Levelname.resize(size_t(panel->GameCount));
  // GameCount is already raised here: the third pick goes to index 2.
  panel->Levelname[size_t(panel->GameCount - 1)] = MyLevelName;
  // A game picked first and fourth reads "1 4".
  if (Text* t = Mytext.get()) {
    std::string n = std::to_string(panel->GameCount);
    t->SetText(t->text.empty() ? n : t->text + " " + n);
  }
}

// ClearLevels and a failed StartGame reset only the panel's count, so each button wipes its own
// numbers here.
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
