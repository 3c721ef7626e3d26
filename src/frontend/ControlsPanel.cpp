/*
 * Shows which keys, button and gamepad belong to each seat, as a table with one column per seat.
 * OpenControls rebuilds the table before showing the panel, and LateUpdate rebuilds it when pads
 * change while the panel is active. Build discards the old cells, creates new ones under Table and
 * keeps a plain text copy of each column in rows.
 */
#include "ControlsPanel.h"

#include "framework/Seats.h"
#include "framework/WinTally.h"

#include <string_view>

namespace pg {
using namespace eng;

namespace {
// Seat 0 is centred at -345, seat 1 at -15 and seat 2 at 315.
constexpr float kColumnX0 = -345;  // centre of Red's column; the row headings sit left of it
constexpr float kColumnStep = 330;
// The text cells are placed 70 below these values, so the seat name is centred at 100 and the keys
// at -30.
constexpr float kRowY[4] = {170, 40, -80, -200};  // seat, keys, button, gamepad

// Dark ink on the cream card; the seat names keep their colour with an outline.
void Cell(GameObject& parent, const std::string& text, Vec2 at, float width, Color color, int size, bool outlined) {
  GameObject* o = World::Current()->Create("Cell", &parent);
  o->transform.localPosition = {at.x, at.y, 0};
  o->AddComponent<UIRect>()->size = {width, 70};
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = float(size);
  t->outline = outlined ? 4 : 0;
  t->color = color;
  t->maxWidth = width - 12;
}

// Arrow keys read better as arrows; the numpad says "Num" once.
std::string KeyWord(std::string_view label) {
  if (label == "Up") return "↑";
  if (label == "Left") return "←";
  if (label == "Down") return "↓";
  if (label == "Right") return "→";
  // Drops the four characters of the prefix, so "Num 8" becomes "8"; MoveKeys puts the word back
  // once in front.
  if (label.starts_with("Num ")) return std::string(label.substr(4));
  return std::string(label);
}
}  // namespace

std::string ControlsPanel::MoveKeys(int seat) {
  if (seat < 0 || seat >= kSeats) return {};
  const KeyCluster& k = kKeyClusters[size_t(seat)];
  // The first label decides for the whole cluster, so numpad and other keys must not be mixed in
  // one. Labels "Num 8", "Num 4", "Num 5", "Num 6" give "Num 8 4 5 6".
  std::string out = std::string_view(k.directionLabels[0]).starts_with("Num ") ? "Num " : "";
  for (size_t i = 0; i < k.directionLabels.size(); ++i) out += (i ? " " : "") + KeyWord(k.directionLabels[i]);
  return out;
}

std::string ControlsPanel::ButtonKey(int seat) {
  // The label is returned as stored, without KeyWord, so a numpad button keeps its own "Num ".
  return seat >= 0 && seat < kSeats ? kKeyClusters[size_t(seat)].buttonLabel : "";
}

void ControlsPanel::Awake() {
  // A Source set in the scene wins. If neither exists it stays null, and Play then does nothing.
  if (!Source) Source = GetComponent<AudioSource>();
}

void ControlsPanel::Play(const ClipRef& clip) {
  if (AudioSource* s = Source.get()) s->PlayOneShot(clip);
}

void ControlsPanel::OpenControls() {
  Play(ButtonSound);
  Play(OpenSound);
  // Needed on every opening, since LateUpdate ignores pad changes while the panel is hidden.
  Build();
  if (GameObject* p = Panel.get()) p->SetActive(true);
}

void ControlsPanel::CloseControls() {
  Play(ButtonBackSound);
  if (GameObject* p = Panel.get()) p->SetActive(false);
}

void ControlsPanel::LateUpdate() {
  GameObject* p = Panel.get();
  Engine* e = Engine::Current();
  if (p && p->activeSelf() && e && !e->input().PadChanges().empty()) Build();
}

void ControlsPanel::Build() {
  // Cleared before the table check, so without a Table the rows end up empty and not stale.
  rows.clear();
  GameObject* table = Table.get();
  if (!table) return;
  // Walks a copy of the child list, because destroying children may alter the original.
  for (GameObject* c : std::vector<GameObject*>(table->transform.children())) World::Current()->Destroy(c);
  Engine* e = Engine::Current();
  for (int s = 0; s < kSeats; ++s) {
    GameObject* col = World::Current()->Create(std::string(kSeatColourNames[size_t(s)]), table);
    col->transform.localPosition = {kColumnX0 + kColumnStep * float(s), 0, 0};
    col->AddComponent<UIRect>()->size = {kColumnStep - 20, 520};
    // The seat's chip: its colour, and its shape when the shapes are on.
    GameObject* chip = World::Current()->Create("Chip", col);
    chip->transform.localPosition = {0, kRowY[0] + 10, 0};
    chip->AddComponent<UIRect>()->size = {96, 96};
    auto* img = chip->AddComponent<Image>();
    img->art = ArtName{"Menu.SeatChip"};
    img->tint = SeatColors::Of(s);
    Cell(*col, tally::SeatName(s), {0, kRowY[0] - 70}, kColumnStep - 20, SeatColors::Of(s), 44, true);
    // The dash remains when there is no engine or the seat has no pad; a pad without a name shows
    // as "Gamepad".
    std::string pad = "—";
    if (e)
      if (int i = e->input().PadOfSeat(s); i >= 0) {
        pad = e->input().GamepadName(i);
        if (pad.empty()) pad = "Gamepad";
      }
    // The order must match kRowY from index 1 onwards, as index 0 belongs to the seat name.
    const std::string cells[3] = {MoveKeys(s), ButtonKey(s), pad};
    for (int r = 0; r < 3; ++r)
      Cell(*col, cells[r], {0, kRowY[r + 1] - 70}, kColumnStep - 20, Palette::Outline(), r == 2 ? 32 : 40, false);
    // Uses the constant colour names and not SeatName, so this text does not change with the
    // display language.
    rows.push_back(std::string(kSeatColourNames[size_t(s)]) + " | " + cells[0] + " | " + cells[1] + " | " + cells[2]);
  }
}

void ControlsPanel::Register(Module& m) {
  m.Type<ControlsPanel>("ControlsPanel")
      .Field("Panel", &ControlsPanel::Panel)
      .Field("Table", &ControlsPanel::Table)
      .Field("ButtonSound", &ControlsPanel::ButtonSound)
      .Field("ButtonBackSound", &ControlsPanel::ButtonBackSound)
      .Field("OpenSound", &ControlsPanel::OpenSound)
      .Field("Source", &ControlsPanel::Source)
      .Op("OpenControls", &ControlsPanel::OpenControls)
      .Op("CloseControls", &ControlsPanel::CloseControls);
}

}  // namespace pg
