/*
 * Chooses the wording of the rate prompt and turns the player's answer into the next stored state.
 * Awake copies both keys; Start goes on only when RateCount is 2 and shows the first-time or the
 * repeat texts with their button. The answers write 3 (RateNow, NoThanks) or 1 (Later) to the
 * store alone, so the fields keep the values read at creation.
 */
#include "RateScript.h"

#include "FrontendHost.h"
#include "StorePage.h"

#include "framework/framework.h"

namespace pg {
using namespace eng;

void RateScript::Awake() {
  RateCount = PlayerPrefs::GetInt(keys::RateCount);
  RandomCount = PlayerPrefs::GetInt(keys::RandomCount);
}

void RateScript::Start() {
  if (!Source) Source = Ref<AudioSource>(GetComponent<AudioSource>());
  if (RateCount != 2) return;
  if (RandomCount == 0) {
    for (auto& t : Text1)
      if (GameObject* o = t.get()) o->SetActive(true);
    if (GameObject* o = LaterButton.get()) o->SetActive(true);
    // The field stays 0 for this panel; the next one to wake reads 1 and takes the repeat branch
    // below.
    PlayerPrefs::SetInt(keys::RandomCount, 1);
  } else if (RandomCount == 1) {
    for (auto& t : Text2)
      if (GameObject* o = t.get()) o->SetActive(true);
    if (GameObject* o = NoButton.get()) o->SetActive(true);
  }
  Play(OpenPanelSound);
}

void RateScript::Play(const ClipRef& clip) {
  if (AudioSource* s = Source.get(); s && clip) s->PlayOneShot(clip);
}

void RateScript::HidePanel() {
  if (GameObject* o = RatePanel.get()) o->SetActive(false);
}

void RateScript::RateNow() {
  PlayerPrefs::SetInt(keys::RateCount, 3);
  Play(ButtonSound);
  HidePanel();
  StorePage::Open();
  FrontendHost::SelectionHaptic();
}

void RateScript::Later() {
  // Any value but 2 makes Start return early, so the prompt stays quiet until something stores 2
  // again.
  PlayerPrefs::SetInt(keys::RateCount, 1);
  PlayerPrefs::Save();
  Play(ButtonBack);
  HidePanel();
  FrontendHost::SelectionHaptic();
}

void RateScript::NoThanks() {
  Play(ButtonBack);
  PlayerPrefs::SetInt(keys::RateCount, 3);
  HidePanel();
  FrontendHost::SelectionHaptic();
}

void RateScript::Register(eng::Module& m) {
  m.Type<RateScript>("RateScript")
      .Field("RatePanel", &RateScript::RatePanel)
      .Field("Text1", &RateScript::Text1)
      .Field("Text2", &RateScript::Text2)
      .Field("LaterButton", &RateScript::LaterButton)
      .Field("NoButton", &RateScript::NoButton)
      .Field("RateCount", &RateScript::RateCount)
      .Field("RandomCount", &RateScript::RandomCount)
      .Field("ButtonSound", &RateScript::ButtonSound)
      .Field("ButtonBack", &RateScript::ButtonBack)
      .Field("OpenPanelSound", &RateScript::OpenPanelSound)
      .Field("Source", &RateScript::Source)
      .Op("RateNow", &RateScript::RateNow)
      .Op("Later", &RateScript::Later)
      .Op("NoThanks", &RateScript::NoThanks);
}

}  // namespace pg
