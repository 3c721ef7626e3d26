/*
 * Shows the win tallies as a table that is rebuilt from the stored numbers whenever the card opens
 * or a reset is confirmed. AskReset and CancelReset swap the reset button and the question, and
 * ConfirmReset clears, saves, swaps back and rebuilds. Build writes each row twice, as objects
 * under Table and as a line in rows, so the two stay in step.
 */
#include "TalliesPanel.h"

#include "framework/WinTally.h"

#include <algorithm>

namespace pg {
using namespace eng;

namespace {
constexpr float kTableWidth = 1240;
constexpr float kTableHeight = 560;
constexpr float kNameWidth = 420;
// The seats share what the name column leaves: (1240 - 420) / 4 = 205 each.
constexpr float kCellWidth = (kTableWidth - kNameWidth) / kSeats;
}  // namespace

void TalliesPanel::Awake() {
  if (!Source) Source = GetComponent<AudioSource>();
}

void TalliesPanel::Play(const ClipRef& clip) {
  if (AudioSource* s = Source.get()) s->PlayOneShot(clip);
}

void TalliesPanel::OpenTallies() {
  Play(ButtonSound);
  Play(OpenSound);
  // A card closed while the question was open would otherwise come back with the question still
  // showing.
  CancelReset();
  Build();
  if (GameObject* p = Panel.get()) p->SetActive(true);
}

void TalliesPanel::CloseTallies() {
  Play(ButtonBackSound);
  if (GameObject* p = Panel.get()) p->SetActive(false);
}

void TalliesPanel::AskReset() {
  Play(ButtonSound);
  if (GameObject* b = ResetButton.get()) b->SetActive(false);
  if (GameObject* c = Confirm.get()) c->SetActive(true);
}

void TalliesPanel::CancelReset() {
  if (GameObject* c = Confirm.get()) c->SetActive(false);
  if (GameObject* b = ResetButton.get()) b->SetActive(true);
}

void TalliesPanel::ConfirmReset() {
  Play(ButtonSound);
  // Without a SceneManager there is no catalogue to pass, so nothing is cleared and the rebuilt
  // table shows the old numbers.
  if (SceneManager* s = SceneManager::Current()) tally::Reset(s->catalogue());
  PlayerPrefs::Save();
  CancelReset();
  Build();
}

// Build passes x as the cell's centre, measured from the middle of the row.
void TalliesPanel::Cell(GameObject& row, const std::string& text, float x, float width, Color color, int align) {
  GameObject* o = World::Current()->Create("Cell", &row);
  o->transform.localPosition = {x, 0, 0};
  auto* r = o->AddComponent<UIRect>();
  r->size = {width, 60};
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = 36;
  t->outline = 4;
  t->color = color;
  t->align = align;
  t->maxWidth = width - 16;
}

void TalliesPanel::Build() {
  // Emptied before the table check, so a missing table leaves no stale lines behind.
  rows.clear();
  GameObject* table = Table.get();
  if (!table) return;
  // The loop walks a copy, so destroying a child cannot disturb the iteration over the table's own
  // list.
  for (GameObject* c : std::vector<GameObject*>(table->transform.children())) World::Current()->Destroy(c);

  struct Line {
    std::string name;
    std::array<std::string, kSeats> cells;
  };
  std::vector<Line> lines;
  const std::vector<std::string> none;
  SceneManager* scenes = SceneManager::Current();
  for (const std::string& game : tally::Games(scenes ? scenes->catalogue() : none)) {
    Line l{tally::GameTitle(game), {}};
    bool any = false;
    for (int s = 0; s < kSeats; ++s) {
      tally::SeatTally t = tally::Read(game, s);
      any = any || t.played > 0;
      l.cells[size_t(s)] = std::to_string(t.wins) + " / " + std::to_string(t.played);
    }
    // A game that no seat has played gets no row.
    if (any) lines.push_back(l);
  }
  bool crowns = false;
  Line crownLine{"Tournaments won", {}};
  for (int s = 0; s < kSeats; ++s) {
    crowns = crowns || tally::Crowns(s) > 0;
    crownLine.cells[size_t(s)] = std::to_string(tally::Crowns(s));
  }
  if (crowns) lines.push_back(crownLine);
  // Decided before the header goes in, so the list is empty just when no game has been played and
  // no crown won.
  if (GameObject* e = EmptyText.get()) e->SetActive(lines.empty());
  if (lines.empty()) return;

  Line header{"Wins / played", {}};
  for (int s = 0; s < kSeats; ++s) header.cells[size_t(s)] = tally::SeatName(s);
  lines.insert(lines.begin(), header);
  // The rows share the table's height; a long list gets thinner rows.
  const float step = std::min(62.0f, kTableHeight / float(lines.size()));
  const float left = -kTableWidth * 0.5f;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    GameObject* row = World::Current()->Create("Row" + std::to_string(i), table);
    // With 10 lines step is 560 / 10 = 56, so row 0 centres at 280 - 28 = 252 and row 9 at -252.
    // Up to 9 lines get the full 62 and leave the rest free at the bottom.
    row->transform.localPosition = {0, kTableHeight * 0.5f - step * (float(i) + 0.5f), 0};
    row->AddComponent<UIRect>()->size = {kTableWidth, step};
    if (i % 2 == 1) {
      auto* band = row->AddComponent<Image>();
      band->art = ArtName{"Ui.Dim"};
      band->tint = Color::Rgb(0xFFFFFF, 26);
    }
    const Color ink = i == 0 ? Palette::Gold() : Palette::White();
    Cell(*row, l.name, left + kNameWidth * 0.5f + 10, kNameWidth, ink, -1);
    std::string text = l.name;
    for (int s = 0; s < kSeats; ++s) {
      // The middle of the seat's column: seat 0 at -620 + 420 + 102.5 = -97.5, seat 3 at 517.5.
      float x = left + kNameWidth + kCellWidth * (float(s) + 0.5f);
      Cell(*row, l.cells[size_t(s)], x, kCellWidth, i == 0 ? SeatColors::Of(s) : Palette::White(), 0);
      text += " | " + l.cells[size_t(s)];
    }
    rows.push_back(text);
  }
}

void TalliesPanel::Register(Module& m) {
  m.Type<TalliesPanel>("TalliesPanel")
      .Field("Panel", &TalliesPanel::Panel)
      .Field("Table", &TalliesPanel::Table)
      .Field("EmptyText", &TalliesPanel::EmptyText)
      .Field("ResetButton", &TalliesPanel::ResetButton)
      .Field("Confirm", &TalliesPanel::Confirm)
      .Field("ButtonSound", &TalliesPanel::ButtonSound)
      .Field("ButtonBackSound", &TalliesPanel::ButtonBackSound)
      .Field("OpenSound", &TalliesPanel::OpenSound)
      .Field("Source", &TalliesPanel::Source)
      .Op("OpenTallies", &TalliesPanel::OpenTallies)
      .Op("CloseTallies", &TalliesPanel::CloseTallies)
      .Op("AskReset", &TalliesPanel::AskReset)
      .Op("ConfirmReset", &TalliesPanel::ConfirmReset)
      .Op("CancelReset", &TalliesPanel::CancelReset);
}

}  // namespace pg
