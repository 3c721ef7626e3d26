#include "PickPanel.h"

#include "TournamentRules.h"

#include "framework/framework.h"

namespace pg {
using namespace eng;

void PickPanel::Awake() {
  Levelname.resize(size_t(Capacity()));
  if (!Source) Source = GetComponent<AudioSource>();
}

void PickPanel::FixedUpdate() {
  if (GameCount != Capacity() || IsEnd) return;
  Invoke("StartGame", 0.1f);
  WriteSchedule();
  PlayerPrefs::SetInt(keys::IsCups, 1);
  IsEnd = true;
}

void PickPanel::PlaySound() {
  if (AudioSource* s = Source.get()) s->PlayOneShot(ButtonSound);
}

void PickPanel::ClearLevels() {
  if (GameCount > Capacity() - 1 || IsEnd) return;
  if (AudioSource* s = Source.get()) s->PlayOneShot(ButtonSoundBack);
  GameCount = 0;
}

void PickPanel::StartGame() {
  GameServices::HideBanner();
  SceneManager* sm = SceneManager::Current();
  // Every pick must be playable, not only the first: a later round would stop the tournament.
  std::string missing = Levelname.empty() ? std::string() : Levelname.front();
  bool all = sm && !Levelname.empty();
  for (const std::string& pick : Levelname)
    if (all && sm->IndexOf(pick) < 0) {
      all = false;
      missing = pick;
    }
  if (all) {
    sm->LoadScene(Levelname.front());
    return;
  }
  // The panel opens again for new picks; the keys written a moment ago are taken back so a
  // single match started next is not counted as a round.
  std::string why = "The tournament cannot start: the game \"" + missing + "\" is not in this build.";
  Log::Warn("tournament", why);
  PlayerPrefs::DeleteKey(keys::IsCups);
  PlayerPrefs::DeleteKey(keys::IsBigTournament);
  GameCount = 0;
  IsEnd = false;
  if (Text* m = MessageText.get()) {
    m->SetText(why);
    m->gameObject().SetActive(true);
  }
}

}  // namespace pg
