#include "CaseScript.h"

#include "RandomLevel.h"

#include "framework/framework.h"

namespace pg {
using namespace eng;

namespace {
std::string SlotName(const Ref<GameObject>& slot) {
  if (GameObject* o = slot.get())
    if (auto* r = o->GetComponent<RandomLevel>()) return r->LevelName;
  return {};
}
}  // namespace

void CaseScript::Start() {
  started_ = true;
  Begin();
}

// The reveal runs while its panel shows, so a player who backs out and returns gets a fresh one.
// The first showing waits for Start, which runs once the scene has set the fields.
void CaseScript::OnEnable() {
  if (started_) Begin();
}

void CaseScript::Begin() {
  CancelInvoke();
  if (!Source) Source = GetComponent<AudioSource>();
  if (AudioSource* s = Source.get()) {
    s->clip = ScrollSound;
    s->loop = true;
    s->Play();
  }
  Invoke("Sound1", 2.5f);
}

// Delayed calls would otherwise still load a match from a panel nobody is looking at.
void CaseScript::OnDisable() { Stop(); }

void CaseScript::Stop() {
  CancelInvoke();
  if (AudioSource* s = Source.get()) {
    s->loop = false;
    s->Stop();
  }
}

void CaseScript::Cancel() {
  Stop();
  if (GameObject* p = Panel.get()) p->SetActive(false);
}

void CaseScript::Open(const Ref<GameObject>& slot) {
  if (AudioSource* s = Source.get()) s->PlayOneShot(OpenSound);
  if (GameObject* o = slot.get())
    if (auto* r = o->GetComponent<RandomLevel>()) r->Settle();
}

void CaseScript::Sound1() {
  if (AudioSource* s = Source.get()) {
    s->loop = false;
    s->Stop();
  }
  Open(Level1);
  Invoke("Sound2", 0.5f);
}

void CaseScript::Sound2() {
  Open(Level2);
  Invoke("Sound3", 0.5f);
}

void CaseScript::Sound3() {
  Open(Level3);
  Invoke("OpenLevel", 0.5f);
}

void CaseScript::OpenLevel() {
  Level1name = SlotName(Level1);
  Level2name = SlotName(Level2);
  Level3name = SlotName(Level3);
  SceneManager* sm = SceneManager::Current();
  if (!sm || sm->IndexOf(Level1name) < 0) {
    // Nothing is written: the menu stays a menu, and no later single match thinks it is a round.
    std::string why = "The tournament cannot start: the game \"" + Level1name + "\" is not in this build.";
    Log::Warn("tournament", why);
    if (Text* m = MessageText.get()) {
      m->SetText(why);
      if (Transform* p = m->transform().parent()) p->gameObject().SetActive(true);
      m->gameObject().SetActive(true);
    }
    return;
  }
  PlayerPrefs::SetInt(keys::IsCups, 1);
  PlayerPrefs::SetString(keys::Level2name, Level2name);
  PlayerPrefs::SetString(keys::Level3name, Level3name);
  GameServices::HideBanner();
  sm->LoadScene(Level1name);
}

void CaseScript::BackToMenu() { SceneManager::Current()->LoadScene(1); }

void CaseScript::Register(eng::Module& m) {
  m.Type<CaseScript>("CaseScript")
      .Field("IsTanks", &CaseScript::IsTanks)
      .Field("Level1", &CaseScript::Level1)
      .Field("Level2", &CaseScript::Level2)
      .Field("Level3", &CaseScript::Level3)
      .Field("ScrollSound", &CaseScript::ScrollSound)
      .Field("OpenSound", &CaseScript::OpenSound)
      .Field("Source", &CaseScript::Source)
      .Field("MessageText", &CaseScript::MessageText)
      .Field("Panel", &CaseScript::Panel)
      .Op("Sound1", &CaseScript::Sound1)
      .Op("Sound2", &CaseScript::Sound2)
      .Op("Sound3", &CaseScript::Sound3)
      .Op("OpenLevel", &CaseScript::OpenLevel)
      .Op("BackToMenu", &CaseScript::BackToMenu)
      .Op("Cancel", &CaseScript::Cancel);
}

}  // namespace pg
