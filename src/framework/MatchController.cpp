#include "MatchController.h"

#include "GameServices.h"

namespace pg {
using namespace eng;

namespace {
MatchController* g_controller = nullptr;
}

MatchController* MatchController::Current() { return g_controller; }

void MatchController::OnDestroy() {
  if (g_controller == this) g_controller = nullptr;
}

int MatchController::IsCups() const { return PlayerPrefs::GetInt(keys::IsCups); }

bool MatchController::winnerFlag(int seat) const {
  switch (seat) {
    case 0:
      return IsRedTrue;
    case 1:
      return IsBlueTrue;
    case 2:
      return IsGreenTrue;
    case 3:
      return IsYellowTrue;
    default:
      return false;
  }
}

void MatchController::setWinnerFlag(int seat, bool v) {
  switch (seat) {
    case 0:
      IsRedTrue = v;
      break;
    case 1:
      IsBlueTrue = v;
      break;
    case 2:
      IsGreenTrue = v;
      break;
    case 3:
      IsYellowTrue = v;
      break;
    default:
      break;
  }
}

void MatchController::WritePoints(int seat, int points) {
  if (seat >= 0 && seat < kSeats) PlayerPrefs::SetInt(kNewCountKeys[size_t(seat)], points);
}

void MatchController::Awake() {
  g_controller = this;
  PlayerNumers = PlayerPrefs::GetInt(keys::PlayerNumers);
  NeedBot = PlayerPrefs::GetInt(keys::NeedBot);
  if (!Source) Source = GetComponent<AudioSource>();
}

void MatchController::Start() {
  SeatSetup s = SeatActivation(PlayerNumers, NeedBot);
  for (int i = 0; i < kSeats; ++i) {
    GameObject* p = Player[size_t(i)].get();
    if (!p || !s.active[size_t(i)]) continue;
    p->SetActive(true);
    SetBot(*p, s.bot[size_t(i)]);
  }
  ActivePlayers.clear();
  for (GameObject* o : World::Current()->FindGameObjectsWithTag("Player")) ActivePlayers.push_back(o);
  Players = ActivePlayers;
  ListNumber = int(Players.size());
  Invoke("StartAnimation", 0.5f);
  Invoke("StartGame", 1.2f);
}

void MatchController::StartAnimation() {
  if (GameObject* t = TimerAnimation.get()) t->SetActive(true);
  if (AudioSource* s = Source.get()) s->PlayOneShot(SoundGo);
}

void MatchController::StartGame() {
  IsStart = true;
  for (auto& p : ActivePlayers)
    if (GameObject* o = p.get()) SetMove(*o, true);
  if (GameLength() > 0) StartCoundownTimer();
}

void MatchController::AddName(const std::string& name) { Names.push_back(name); }

void MatchController::Update() {
  if (GameLength() > 0) {
    // The warning sound plays once: nothing raises the timer again.
    if (time > 0 && time <= 2 && !IsGameOver && CountDownSoundTimer >= 2) {
      if (AudioSource* s = Source.get()) s->PlayOneShot(TimerSound);
      CountDownSoundTimer = 0;
    }
    if (IsStart && time <= 0 && !IsGameOver) {
      time = 0;
      GameOver();
      IsGameOver = true;
    }
    return;
  }
  if (!IsStart) return;
  std::erase_if(Players, [](const Ref<GameObject>& p) { return !p; });
  ListNumber = int(Players.size());
  if (ListNumber <= 1 && !IsGameOver) {
    IGameOver();
    IsStart = false;
    IsGameOver = true;
  }
}

void MatchController::IGameOver() {
  if (GameObject* p = GameOverPanel.get()) p->SetActive(true);
  if (GameObject* m = BGMusic.get()) m->SetActive(false);
  int cups = IsCups();
  if (cups == 0)
    Invoke("GetButtons", 2);
  else if (cups == 1)
    Invoke("GetCount", 3);

  if (ListNumber == 0) {
    if (GameObject* t = GameOverTie.get()) t->SetActive(true);
    for (int s = 0; s < kSeats; ++s) WritePoints(s, 0);
  } else if (ListNumber == 1 && Players.front()) {
    GameObject& last = *Players.front().get();
    int seat = SeatOfName(last.name);
    if (seat >= 0) {
      if (GameObject* w = WinObject[size_t(seat)].get()) w->SetActive(true);
      if (cups == 1) {
        WritePoints(seat, 3);
        setWinnerFlag(seat, true);
      }
    }
    SetMove(last, false);
  }
  GameServices::ShowBannerAndInterstitial();
  if (cups != 1) return;
  std::array<bool, kSeats> flags{IsRedTrue, IsBlueTrue, IsGreenTrue, IsYellowTrue};
  for (const PointsWrite& w : EliminationPoints(PlayerNumers, NeedBot, Names, flags)) WritePoints(w.seat, w.points);
}

void MatchController::GameOver() {
  IsGameOver = true;
  IsStart = false;
  if (GameObject* p = GameOverPanel.get()) p->SetActive(true);
  if (GameObject* m = BGMusic.get()) m->SetActive(false);
  AwardTimedPoints();
  int cups = IsCups();
  if (cups == 0)
    Invoke("GetButtons", 2);
  else if (cups == 1)
    Invoke("GetCount", 3);
  for (auto& p : ActivePlayers)
    if (GameObject* o = p.get()) SetMove(*o, false);
  GameServices::ShowBannerAndInterstitial();
}

void MatchController::AwardTimedPoints() {
  bool cup = IsCups() == 1;
  RankingResult r = ScoreRanking(Scores(), int(ActivePlayers.size()), cup);
  if (r.draw) {
    if (GameObject* t = GameOverTie.get()) t->SetActive(true);
  }
  for (int s = 0; s < kSeats; ++s)
    if (r.winners[size_t(s)]) {
      if (GameObject* w = WinObject[size_t(s)].get()) w->SetActive(true);
      if (cup) setWinnerFlag(s, true);
    }
  for (const PointsWrite& w : r.writes) WritePoints(w.seat, w.points);
}

void MatchController::GetButtons() {
  if (GameObject* b = GameOverButtons.get()) b->SetActive(true);
}

void MatchController::GetCount() { SceneManager::Current()->LoadScene(ScoreboardScene()); }

void MatchController::MainMenuButton() {
  if (AudioSource* s = Source.get()) s->PlayOneShot(ButtonSound);
  if (MenuByName())
    SceneManager::Current()->LoadScene("menu");
  else
    SceneManager::Current()->LoadScene(1);
  GameServices::HideBanner();
}

void MatchController::RestartButton() {
  if (AudioSource* s = Source.get()) s->PlayOneShot(ButtonSound);
  SceneManager::Current()->LoadScene(SceneManager::Current()->activeIndex());
  GameServices::HideBanner();
}

void MatchController::StartCoundownTimer() {
  time = GameLength();
  for (auto& t : TimerText)
    if (Text* x = t.get()) x->SetText(FormatTimer(time));
  UpdateTimer();
  InvokeRepeating("UpdateTimer", 0.01667f, 0.01667f);
}

void MatchController::UpdateTimer() {
  if (IsGameOver) return;
  time -= Time::deltaTime;
  if (time < 0) time = 0;
  for (auto& t : TimerText)
    if (Text* x = t.get()) x->SetText(FormatTimer(time));
}

std::vector<std::string> MatchController::ShownWinners() const {
  std::vector<std::string> out;
  for (int s = 0; s < kSeats; ++s)
    if (GameObject* w = WinObject[size_t(s)].get(); w && w->activeInHierarchy())
      out.emplace_back(kSeatObjectNames[size_t(s)]);
  return out;
}

bool MatchController::DrawShown() const {
  GameObject* t = GameOverTie.get();
  return t && t->activeInHierarchy();
}

}  // namespace pg
