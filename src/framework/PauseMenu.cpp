#include "PauseMenu.h"

#include "MatchController.h"
#include "PadNotice.h"

#include <algorithm>

namespace pg {
using namespace eng;

void PauseMenu::Register(Module& m) {
  m.Type<PauseMenu>("PauseMenu")
      .Field("Panel", &PauseMenu::Panel)
      .Field("PauseButton", &PauseMenu::PauseButton)
      .Field("PadNote", &PauseMenu::PadNote)
      .Field("Source", &PauseMenu::Source)
      .Field("ButtonSound", &PauseMenu::ButtonSound)
      .Field("ButtonBack", &PauseMenu::ButtonBack)
      .Op("Pause", &PauseMenu::Pause)
      .Op("Resume", &PauseMenu::Resume)
      .Op("Restart", &PauseMenu::Restart)
      .Op("MainMenu", &PauseMenu::MainMenu);
}

void PauseMenu::Awake() {
  if (!Source) Source = GetComponent<AudioSource>();
}

void PauseMenu::Update() {
  Engine* e = Engine::Current();
  MatchController* m = MatchController::Current();
  if (!e || !m) return;
  for (const PadChange& c : e->input().PadChanges()) {
    if (!c.connected) {
      // Only a person's pad matters: a pad left on a bot's or an empty seat steers nothing.
      if (m->RoleOf(c.seat) != MatchController::SeatRole::Person || m->GameOverBegun()) continue;
      if (std::find(lostSeats_.begin(), lostSeats_.end(), c.seat) == lostSeats_.end()) lostSeats_.push_back(c.seat);
      if (!IsPaused) {
        Pause();
        pausedForPad_ = IsPaused;
      }
    } else {
      std::erase(lostSeats_, c.seat);
      // Back in: the match goes on by itself once every missing pad is back.
      if (lostSeats_.empty() && pausedForPad_ && IsPaused) Resume();
    }
    ShowPadNote();
  }
}

void PauseMenu::ShowPadNote() {
  Text* t = PadNote.get();
  if (!t) return;
  std::string line;
  for (int seat : lostSeats_) line += (line.empty() ? "" : "   ") + PadLostLine(seat);
  if (!line.empty()) t->SetText(line);
  if (t->gameObject().activeSelf() == line.empty()) t->gameObject().SetActive(!line.empty());
}

void PauseMenu::LateUpdate() {
  MatchController* m = MatchController::Current();
  bool over = m && m->GameOverBegun();
  // A game over that comes while paused (a tournament deadline cannot, but a scripted one may)
  // takes the panel away: the end buttons and the scoreboard need running time.
  if (over && IsPaused) Resume();
  if (GameObject* b = PauseButton.get())
    if (b->activeSelf() == (IsPaused || over)) b->SetActive(!IsPaused && !over);
}

void PauseMenu::Pause() {
  if (IsPaused) return;
  if (MatchController* m = MatchController::Current(); m && m->GameOverBegun()) return;
  IsPaused = true;
  savedScale_ = Time::timeScale > 0 ? Time::timeScale : 1;
  Time::timeScale = 0;
  // Engines and music would hum on over a frozen match.
  for (AudioSource* s : World::Current()->FindObjectsOfType<AudioSource>())
    if (s->loop && s->isPlaying() && !s->mute && s != Source.get()) {
      s->mute = true;
      s->Refresh();
      muted_.push_back(s);
    }
  if (GameObject* p = Panel.get()) p->SetActive(true);
  if (GameObject* b = PauseButton.get()) b->SetActive(false);
  if (AudioSource* s = Source.get()) s->PlayOneShot(ButtonSound);
}

void PauseMenu::Unpause() {
  if (!IsPaused) return;
  IsPaused = false;
  // Resuming by hand goes on without the missing pads.
  pausedForPad_ = false;
  lostSeats_.clear();
  ShowPadNote();
  Time::timeScale = savedScale_;
  for (auto& r : muted_)
    if (AudioSource* s = r.get()) {
      s->mute = false;
      s->Refresh();
    }
  muted_.clear();
  if (GameObject* p = Panel.get()) p->SetActive(false);
}

void PauseMenu::Resume() {
  if (!IsPaused) return;
  Unpause();
  if (AudioSource* s = Source.get()) s->PlayOneShot(ButtonBack);
}

void PauseMenu::Restart() {
  Unpause();
  if (MatchController* m = MatchController::Current())
    m->RestartButton();
  else
    SceneManager::Current()->LoadScene(SceneManager::Current()->activeIndex());
}

void PauseMenu::MainMenu() {
  Unpause();
  if (MatchController* m = MatchController::Current())
    m->MainMenuButton();
  else
    SceneManager::Current()->LoadScene(1);
}

void PauseMenu::OnDestroy() {
  if (IsPaused) Time::timeScale = savedScale_;
}

}  // namespace pg
