/*
 * Draws a scene for one slot while its picture cycles, then freezes picture and caption on that
 * draw. Start makes a first draw; slot 1 corrects it at once, while slots 2 and 3 draw again later
 * through GetNewLevel, avoiding the names the earlier slots hold. LevelNum and LevelName must
 * describe the same table row, since Settle takes the picture from one and CaseScript loads the
 * other. CaseScript settles the slots in turn and reads their names last.
 */
#include "RandomLevel.h"

#include "RandomLevelTanks.h"
#include "TournamentRules.h"

#include <algorithm>

namespace pg {
using namespace eng;

namespace {
bool InBuild(const std::string& scene) {
  SceneManager* sm = SceneManager::Current();
  return sm && sm->IndexOf(scene) >= 0;
}

// Every scene a table can name (map rows expanded).
std::vector<std::string> TableScenes(bool tanks) {
  // Keep this in step with TournamentRules::DrawScene: a scene left out here is not counted, and
  // KeepToBuild could then turn false too early.
  std::vector<std::string> out;
  if (tanks) {
    for (int i = 1; i <= 8; ++i) out.push_back("TankMap" + std::to_string(i));
    return out;
  }
  out = {"Bumpercar", "BoxGame",   "ColorDash", "SampleScene", "RunMap2",     "RunMap3",  "RunMap4",
         "Sumo",      "SeaBattle", "Ghost",     "Ninja",       "ChikkenGame", "BankGame", "BomberGame"};
  for (int i = 1; i <= 6; ++i) out.push_back("TankMap" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) out.push_back("RaceMap" + std::to_string(i));
  return out;
}

// Many games of the tables may not be built yet: a draw keeps to the built ones when they are
// enough for three different matches.
bool KeepToBuild(bool tanks) {
  auto all = TableScenes(tanks);
  // Slot 3 avoids up to two scenes, so three built ones still leave it a choice.
  return std::count_if(all.begin(), all.end(), InBuild) >= 3;
}

constexpr int kMaxDraws = 2000;  // only reached when the table cannot satisfy the draw
}  // namespace

// Draws by rejection: rows are picked at random until one passes both tests. When the draws run
// out, the last scene is returned even though it failed them.
std::string RandomLevel::DrawDistinct(bool tanks, const std::vector<std::string>& avoid, int* row) {
  const bool keep = KeepToBuild(tanks);
  std::string scene;
  for (int i = 0; i < kMaxDraws; ++i) {
    int r = Random::Range(0, TournamentRules::DrawRows(tanks));
    scene = TournamentRules::DrawScene(r, tanks);
    // Stored before the tests, so the row matches the returned scene on either way out.
    if (row) *row = r;
    if (keep && !InBuild(scene)) continue;
    if (std::find(avoid.begin(), avoid.end(), scene) == avoid.end()) return scene;
  }
  Log::Warn("tournament", "no different game left to draw; \"" + scene + "\" plays twice");
  return scene;
}

// With fewer pictures than table rows, the first draw stays within the pictured rows; DrawDistinct
// still uses the whole table.
int RandomLevel::Pictures() const {
  int n = int(LevelSprite.size());
  if (n == 0) return TournamentRules::DrawRows(Tanks());
  return n;
}

void RandomLevel::ApplyDraw(int levelNum) {
  LevelNum = levelNum;
  // Until the slot settles, Update owns the picture, so the drawn art is held back.
  if (Image* p = Picture.get(); p && levelNum >= 0 && levelNum < int(LevelSprite.size()) && settled_)
    p->art = LevelSprite[size_t(levelNum)];
  std::string scene = TournamentRules::DrawScene(levelNum, Tanks());
  if (!scene.empty()) LevelName = scene;
}

std::string RandomLevel::SlotName(const Ref<GameObject>& slot) const {
  if (GameObject* o = slot.get())
    if (auto* r = o->GetComponent<RandomLevel>()) return r->LevelName;
  // An empty name in the avoid list matches no scene, so an unset slot excludes nothing.
  return {};
}

void RandomLevel::Start() {
  if (LevelSprite.empty())
    Log::Warn("tournament", gameObject().Path() + ": no pictures; drawing over the table");
  else if (int(LevelSprite.size()) != TournamentRules::DrawRows(Tanks()))
    Log::Warn("tournament", gameObject().Path() + ": " + std::to_string(LevelSprite.size()) +
                                " pictures for a table of " + std::to_string(TournamentRules::DrawRows(Tanks())));
  ApplyDraw(Random::Range(0, Pictures()));
  // The delays are staggered so that slot 3, at two seconds, reads the name slot 2 took at one
  // second. Both finish before CaseScript opens the first slot at 2.5 seconds.
  if (IsLevel2)
    Invoke("GetNewLevel", 1);
  else if (IsLevel3)
    Invoke("GetNewLevel", 2);
  else if (KeepToBuild(Tanks()) && !InBuild(LevelName)) {
    int row = LevelNum;
    LevelName = DrawDistinct(Tanks(), {}, &row);
    LevelNum = row;
  }
}

void RandomLevel::GetNewLevel() {
  std::vector<std::string> avoid{SlotName(Level1)};
  if (IsLevel3) avoid.push_back(SlotName(Level2));
  int row = LevelNum;
  LevelName = DrawDistinct(Tanks(), avoid, &row);
  LevelNum = row;
}

void RandomLevel::Settle() {
  // Stops Update from cycling over the final picture.
  settled_ = true;
  if (Image* p = Picture.get(); p && LevelNum >= 0 && LevelNum < int(LevelSprite.size()))
    p->art = LevelSprite[size_t(LevelNum)];
  if (Text* c = Caption.get()) c->SetText(CaptionText());
}

// If the row's name is "Race" and MapNumber gives 3, the caption is "Race 3"; a map number of 0
// leaves the name alone.
std::string RandomLevel::CaptionText() const {
  static const std::vector<GameObject*> kNone;
  GameObject* names = Names.get();
  const std::vector<GameObject*>& rows = names ? names->transform.children() : kNone;
  const int row = NameRow(LevelNum);
  const Text* name = row >= 0 && row < int(rows.size()) ? rows[size_t(row)]->GetComponent<Text>() : nullptr;
  if (!name || name->text.empty()) return LevelName;
  const int map = TournamentRules::MapNumber(LevelName);
  return map > 0 ? name->text + " " + std::to_string(map) : name->text;
}

void RandomLevel::Update() {
  // The empty check also protects the modulo below from dividing by zero.
  if (settled_ || LevelSprite.empty()) return;
  spin_ += Time::deltaTime;
  if (spin_ < SpinInterval) return;
  spin_ = 0;
  shown_ = (shown_ + 1) % int(LevelSprite.size());
  if (Image* p = Picture.get()) p->art = LevelSprite[size_t(shown_)];
}

void RandomLevel::Register(eng::Module& m) { RandomLevel::Fields(m.Type<RandomLevel>("RandomLevel")); }

}  // namespace pg
