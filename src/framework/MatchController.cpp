/*
 * Runs a match from seating to result. Start fills the seats and schedules StartAnimation and
 * StartGame; from then on Update looks for one of two ends, the clock running out (GameOver) or at
 * most one player being left (IGameOver). Both pass through BeginGameOver, so only the first takes
 * effect, and both show the panel, which schedules GetButtons or GetCount. Those record the tally
 * before they show the buttons or load the scoreboard. IsStart and IsGameOver gate each step, and
 * points reach other scenes through PlayerPrefs.
 */
#include "MatchController.h"

#include "GameServices.h"
#include "WinTally.h"

#include <algorithm>

namespace pg {
using namespace eng;

namespace {
MatchController* g_controller = nullptr;
}

MatchController* MatchController::Current() { return g_controller; }

void MatchController::OnDestroy() {
  // Only the current controller clears the pointer, so a newer one that has already woken up stays
  // registered when an older one is destroyed.
  if (g_controller == this) g_controller = nullptr;
}

int MatchController::IsCups() const { return PlayerPrefs::GetInt(keys::IsCups); }

void MatchController::WritePoints(int seat, int points) {
  // A seat outside the range, such as the -1 of an object without a seat, is ignored.
  if (seat >= 0 && seat < kSeats) PlayerPrefs::SetInt(kNewCountKeys[size_t(seat)], points);
}

void MatchController::SortBySeat(std::vector<Ref<GameObject>>& players) {
  std::stable_sort(players.begin(), players.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
    // As unsigned, -1 becomes the largest value, so empty references and objects without a seat
    // sort last; equal ones keep their order.
    return unsigned(a ? SeatOf(*a) : -1) < unsigned(b ? SeatOf(*b) : -1);
  });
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
    if (!s.active[size_t(i)]) continue;
    bool bot = s.bot[size_t(i)];
    GameObject* p = SeatObject(i, bot);
    // A seat without an object stays Empty in roles_, and every later query treats it as not
    // taking part.
    if (!p) continue;
    roles_[size_t(i)] = bot ? SeatRole::Bot : SeatRole::Person;
    seatObjects_[size_t(i)] = p;
    p->SetActive(true);
    SetBot(*p, bot);
    OnSeatActive(i, bot, *p);
  }
  ActivePlayers.clear();
  for (GameObject* o : World::Current()->FindGameObjectsWithTag("Player")) ActivePlayers.push_back(o);
  // ActivePlayers keeps everyone who started, to switch movement on and off; Players is the copy
  // that Update shrinks as objects disappear.
  Players = ActivePlayers;
  ListNumber = int(Players.size());
  // These calls go by name, so the strings must change along with the methods. The animation leads
  // the start of play by 0.7 seconds.
  Invoke("StartAnimation", 0.5f);
  Invoke("StartGame", 1.2f);
}

std::optional<Vec2> MatchController::MarkSpot(int seat) const {
  if (RoleOf(seat) == SeatRole::Empty) return std::nullopt;
  GameObject* o = MarkAnchor(seat);
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  return o->transform.position().xy();
}

MatchController::SeatRole MatchController::RoleOf(int seat) const {
  return seat >= 0 && seat < kSeats ? roles_[size_t(seat)] : SeatRole::Empty;
}

void MatchController::MarkSeatOut(int seat) {
  if (seat >= 0 && seat < kSeats) markedOut_[size_t(seat)] = true;
}

bool MatchController::IsSeatOut(int seat) const {
  // This test also guards the index below: RoleOf returns Empty for a seat out of range.
  if (RoleOf(seat) == SeatRole::Empty) return false;
  return markedOut_[size_t(seat)] || SeatIsOut(seat);
}

bool MatchController::SeatIsOut(int seat) const {
  // Indexes without a range check, so callers must pass a valid seat, as IsSeatOut does.
  GameObject* o = seatObjects_[size_t(seat)].get();
  return !o || o->destroyRequested() || !o->activeInHierarchy();
}

void MatchController::StartAnimation() {
  if (GameObject* t = TimerAnimation.get()) t->SetActive(true);
  if (AudioSource* s = Source.get()) s->PlayOneShot(SoundGo);
}

void MatchController::StartGame() {
  IsStart = true;
  for (auto& p : ActivePlayers)
    if (GameObject* o = p.get()) SetMove(*o, true);
  // A length of 0 or less means a game without a clock, and Update then skips its timed part too.
  if (GameLength() > 0) StartCoundownTimer();
}

void MatchController::AddName(const std::string& name) { Names.push_back(name); }

void MatchController::Update() {
  if (GameLength() > 0) {
    // The repeating call comes only every 1/60 s of game time: read the clock at every frame too,
    // so the end falls on the right frame at any frame rate.
    if (IsStart && !IsGameOver) UpdateTimer();
    // The warning sound plays once: nothing raises the timer again.
    if (time > 0 && time <= 2 && !IsGameOver && CountDownSoundTimer >= 2) {
      if (AudioSource* s = Source.get()) s->PlayOneShot(TimerSound);
      CountDownSoundTimer = 0;
    }
    // IsStart is needed here: until StartGame starts the clock, time does not yet hold the match
    // length.
    if (IsStart && time <= 0 && !IsGameOver) {
      time = 0;
      GameOver();
      IsGameOver = true;
    }
  }
  // GameOver clears IsStart, so a match that has just ended on time is not judged again as last
  // one standing.
  if (!IsStart || !EndsWithLastStanding()) return;
  std::erase_if(Players, [](const Ref<GameObject>& p) { return !p; });
  ListNumber = int(Players.size());
  // One player left is a win and none is a tie, as when the last two disappear in the same frame.
  if (ListNumber <= 1 && !IsGameOver) {
    IGameOver();
    IsStart = false;
    IsGameOver = true;
  }
}

bool MatchController::BeginGameOver() {
  // Shared by both endings, so points and ads are not handled twice.
  if (gameOverBegun_) return false;
  gameOverBegun_ = true;
  return true;
}

void MatchController::ShowGameOverPanel() {
  if (GameObject* p = GameOverPanel.get()) p->SetActive(true);
  if (GameObject* m = BGMusic.get()) m->SetActive(false);
  int cups = IsCups();
  // A game without a scoreboard (the deathmatch) ends on its buttons even inside a tournament.
  if (cups == 0 || ScoreboardScene().empty())
    Invoke("GetButtons", 2);
  else if (cups == 1)
    Invoke("GetCount", 3);
}

void MatchController::IGameOver() {
  if (!BeginGameOver()) return;
  ShowGameOverPanel();
  const int cups = IsCups();
  if (ListNumber == 0) {
    if (GameObject* t = GameOverTie.get()) t->SetActive(true);
    for (int s = 0; s < kSeats; ++s) WritePoints(s, 0);
  } else if (ListNumber == 1 && Players.front()) {
    GameObject& last = *Players.front().get();
    int seat = SeatOf(last);
    if (seat >= 0) {
      if (GameObject* w = WinObject[size_t(seat)].get()) w->SetActive(true);
      if (cups == 1) {
        WritePoints(seat, 3);
        WinnerFlag[size_t(seat)] = true;
      }
    }
    SetMove(last, false);
  }
  GameServices::ShowBannerAndInterstitial();
  if (cups != 1) return;
  // This comes last, so for a seat written above its points replace the 3 or the 0.
  for (const PointsWrite& w : EliminationPoints(PlayerNumers, NeedBot, Names, WinnerFlag))
    WritePoints(w.seat, w.points);
}

void MatchController::GameOver() {
  if (!BeginGameOver()) return;
  IsGameOver = true;
  IsStart = false;
  ShowGameOverPanel();
  AwardPoints();
  for (auto& p : ActivePlayers)
    if (GameObject* o = p.get()) SetMove(*o, false);
  GameServices::ShowBannerAndInterstitial();
}

void MatchController::GetButtons() {
  RecordTally();
  if (GameObject* b = GameOverButtons.get()) b->SetActive(true);
}

void MatchController::GetCount() {
  // The tally must be recorded before the load, since it takes the game's name from the active
  // scene.
  RecordTally();
  SceneManager::Current()->LoadScene(ScoreboardScene());
}

void MatchController::RecordTally() {
  // Counted when the result has been on screen a moment, once per match.
  if (tallied_) return;
  tallied_ = true;
  SceneManager* scenes = SceneManager::Current();
  if (!scenes) return;
  const std::string game = tally::GameOf(scenes->activeName());
  // The seats that got an object at the start took part, even those whose objects are gone by now;
  // a game that seats its players its own way counts the seats the set-up asked for.
  std::array<bool, kSeats> played{}, won{};
  bool seated = false;
  for (int s = 0; s < kSeats; ++s) {
    played[size_t(s)] = RoleOf(s) != SeatRole::Empty;
    seated = seated || played[size_t(s)];
  }
  if (!seated) played = SeatActivation(PlayerNumers, NeedBot).active;
  // A winner is also marked as having played, so a win is never recorded without its match.
  for (const std::string& w : ShownWinners())
    if (int s = SeatOfName(w); s >= 0) played[size_t(s)] = won[size_t(s)] = true;
  tally::RecordMatch(game, played, won);
  // The winners' standing shows on the game-over panel.
  GameObject* panel = GameOverPanel.get();
  Transform* found = panel ? panel->transform.Find("Tally") : nullptr;
  GameObject* label = found ? &found->gameObject() : nullptr;
  Text* text = label ? label->GetComponent<Text>() : nullptr;
  // Without a label the method stops here, but the match is already recorded.
  if (!text) return;
  std::string lines;
  for (int s = 0; s < kSeats; ++s)
    if (won[size_t(s)]) lines += (lines.empty() ? "" : "   ") + tally::WinsLine(game, s);
  text->SetText(lines);
  // A draw leaves no lines, so the label is hidden.
  label->SetActive(!lines.empty());
}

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
  timerStartedAt_ = Time::time;
  // No real second equals -1, so the direct UpdateTimer call below writes the first text at once.
  shownSeconds_ = -1;
  UpdateTimer();
  InvokeRepeating("UpdateTimer", 0.01667f, 0.01667f);
}

void MatchController::UpdateTimer() {
  if (IsGameOver) return;
  // From the game time that really passed, however often this runs: at 30 frames per second the
  // repeating call comes twice in some frames, and at 144 not every frame.
  time = std::max(0.0f, GameLength() - float(Time::time - timerStartedAt_));
  // The clock shows whole seconds: its text is made again only when that number changes.
  const int shown = int(std::floor(time));
  // With a length of 30 and 0.5 seconds gone, time is 29.5 and shown is 29; the text then stays
  // until time falls below 29.
  if (shown == shownSeconds_) return;
  shownSeconds_ = shown;
  const std::string text = FormatTimer(time);
  for (auto& t : TimerText)
    if (Text* x = t.get()) x->SetText(text);
}

// Winners are read from the win objects active on screen, not from the points, so these must still
// be showing when RecordTally runs seconds later.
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
