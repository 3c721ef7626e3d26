/*
 * Runs the part of a tournament scoreboard that is common to its variants. ReadSession loads the
 * stored round and schedule, Reveal adds points and plays the reactions, and then either Continue
 * loads the next match or Crown marks the winners. Stop is the way out when no next match can
 * start; it and Crown both lead to the menu button, Crown after a delay. The live board is shared
 * through one file-level pointer.
 */
#include "Scoreboard.h"

#include "framework/GameServices.h"
#include "framework/WinTally.h"

namespace pg {
using namespace eng;

namespace {
Scoreboard* g_board = nullptr;

// Whether `scene` can be played: in the catalogue, and its file reads and builds. The scene is
// built in a scratch world so a broken one never replaces the board.
bool Playable(const std::string& scene, std::string& why) {
  if (scene.empty()) {
    why = "this round was never drawn";
    return false;
  }
  SceneManager* sm = SceneManager::Current();
  if (!sm || sm->IndexOf(scene) < 0) {
    why = "the game \"" + scene + "\" is not in this build";
    return false;
  }
  Engine* e = Engine::Current();
  // Without an engine, being in the catalogue is enough.
  if (!e) return true;
  std::vector<std::string> errors;
  auto desc = e->assets().LoadSceneDesc(scene, errors);
  bool ok = desc != nullptr;
  if (ok) {
    World scratch;
    auto roots = e->assets().BuildScene(scratch, *desc, errors);
    ok = roots.has_value();
    if (roots)
      for (GameObject* r : *roots) scratch.DestroyImmediate(r);
    // Makes the engine's world current again after the scratch one; Reveal spawns its labels
    // through World::Current().
    e->world().MakeCurrent();
  }
  // Only the first load error reaches the player's message.
  if (!ok) why = "the game \"" + scene + "\" does not load" + (errors.empty() ? "" : ": " + errors.front());
  return ok;
}
}  // namespace

Scoreboard* Scoreboard::Current() { return g_board; }

void Scoreboard::Awake() {
  g_board = this;
  if (!Source) Source = GetComponent<AudioSource>();
}

void Scoreboard::OnDestroy() {
  // Clears the pointer only if it is still this board's, so a board that woke later stays current.
  if (g_board == this) g_board = nullptr;
}

void Scoreboard::ReadSession() {
  // The store holds one less than the round shown: a stored 1 with a MatchCount of 5 gives "Round
  // 2 of 5".
  TournamentLevelCount = PlayerPrefs::GetInt(keys::TournamentLevelCount) + 1;
  Level2name = PlayerPrefs::GetString(keys::Level2name);
  Level3name = PlayerPrefs::GetString(keys::Level3name);
  Level4name = PlayerPrefs::GetString(keys::Level4name);
  Level5name = PlayerPrefs::GetString(keys::Level5name);
  PlayerNumers = PlayerPrefs::GetInt(keys::PlayerNumers);
  // The caption comes translated from the scene; a scene without one gets the English.
  if (Text* r = RoundText.get()) {
    if (r->text.empty()) r->SetText("Round {1} of {2}");
    r->args = {std::to_string(TournamentLevelCount), std::to_string(MatchCount())};
  }
}

void Scoreboard::ShowTotal(int position, int total) {
  if (Text* t = CountText[size_t(position)].get()) t->SetText(std::to_string(total));
}

void Scoreboard::Reveal(const std::vector<int>& positions, int points, int entry) {
  // Negative points become zero, so a total never drops and the seats get the sad reaction.
  if (points < 0) {
    Log::Warn("tournament", "match points " + std::to_string(points) + " read as 0");
    points = 0;
  }
  for (int p : positions)
    if (GameObject* b = BlackLight[size_t(p)].get()) b->SetActive(false);
  AudioSource* src = Source.get();
  if (points > 0) {
    if (src) src->PlayOneShot(CountPlusSound);
    // Added once per call, however many positions share the entry: a total of 3 with 2 points
    // shows 5 at both of two positions.
    ColorCount[size_t(entry)] += points;
    for (int p : positions) {
      if (GameObject* s = Stars[size_t(p)].get()) s->SetActive(true);
      if (GameObject* s = PlusObj[size_t(p)].get()) s->SetActive(true);
      Text* total = CountText[size_t(p)].get();
      if (FloatingText && total) {
        // Spawned beside the total under the same parent, so it sits where the total is drawn.
        GameObject& at = total->gameObject();
        Transform* parent = at.transform.parent();
        GameObject* label = World::Current()->Instantiate(
            FloatingText, at.transform.position(), at.transform.rotation(), parent ? &parent->gameObject() : nullptr);
        if (label) {
          label->transform.localPosition = at.transform.localPosition;
          if (auto* mine = at.GetComponent<UIRect>())
            if (auto* theirs = label->GetComponent<UIRect>()) theirs->anchor = mine->anchor;
          if (Text* t = label->GetComponentInChildren<Text>(true)) t->SetText(std::string("+").append(std::to_string(points)));
        }
      }
      ShowTotal(p, ColorCount[size_t(entry)]);
      // The Character art has poses for WinDance1 to WinDance5; a name it does not know gets the
      // waiting pose.
      if (Animator* a = Anim[size_t(p)].get()) a->Play("WinDance" + std::to_string(Random::Range(1, 6)));
    }
  } else {
    if (src) src->PlayOneShot(LuserSound);
    for (int p : positions)
      if (Animator* a = Anim[size_t(p)].get()) a->Play("SadAnimation" + std::to_string(Random::Range(1, 4)));
  }
}

void Scoreboard::Continue(const TournamentRules::Advance& advance) {
  using A = TournamentRules::Advance;
  if (advance.kind == A::Nothing) {
    Stop("round " + std::to_string(TournamentLevelCount) + " is past the end of this tournament");
    return;
  }
  // Any other kind leaves the board as it is, with nothing stored or loaded.
  if (advance.kind != A::Load) return;
  const std::string* names[] = {&Level2name, &Level3name, &Level4name, &Level5name};
  // Slots run from 2 to 5, since the first match has no stored name here: slot 2 reads Level2name,
  // slot 5 Level5name.
  const std::string& scene = *names[size_t(advance.scheduleSlot - 2)];
  // Stored before the load because the next board's ReadSession takes its round from it; it stays
  // stored even if the scene is refused.
  PlayerPrefs::SetInt(keys::TournamentLevelCount, advance.storeCount);
  std::string why;
  if (!Playable(scene, why)) {
    Stop("Round " + std::to_string(advance.scheduleSlot) + " cannot start: " + why + ".");
    return;
  }
  // The manager is not null here, as Playable fails without one.
  SceneManager::Current()->LoadScene(scene);
}

void Scoreboard::Stop(const std::string& why) {
  stopReason_ = why;
  Log::Warn("tournament", why);
  if (Text* m = MessageText.get()) {
    m->SetText(why + " The tournament ends here.");
    m->gameObject().SetActive(true);
  }
  GetButtons();
}

void Scoreboard::Crown(const std::vector<int>& positions) {
  if (AudioSource* s = Source.get()) s->PlayOneShot(WinnerSound);
  // Display positions are the seats on both scoreboards; a crown is counted once.
  std::array<bool, kSeats> fresh{};
  // Must run before the loop below sets crowned_, or no seat would look new and the tally would
  // miss it. A second call for the same position adds nothing.
  for (int p : positions)
    if (p >= 0 && p < kSeats && !crowned_[size_t(p)]) fresh[size_t(p)] = true;
  tally::RecordCrowns(fresh);
  for (int p : positions) {
    crowned_[size_t(p)] = true;
    crownedAny_ = true;
    if (Animator* a = Anim[size_t(p)].get()) a->Play("Winner");
    if (GameObject* c = Confetti[size_t(p)].get()) c->SetActive(true);
  }
  // The string must match the operation name registered in Scoreboard::Fields.
  Invoke("GetButtons", 2);
}

void Scoreboard::GetButtons() {
  if (GameObject* b = ButtonMenu.get()) b->SetActive(true);
}

bool Scoreboard::menuShown() const {
  GameObject* b = ButtonMenu.get();
  // A button that is active under an inactive parent counts as not shown, as does a missing one.
  return b && b->activeInHierarchy();
}

void Scoreboard::MainMenuButton() {
  if (AudioSource* s = Source.get()) s->PlayOneShot(ButtonSound);
  SceneManager::Current()->LoadScene(1);
  GameServices::HideBanner();
}

}  // namespace pg
