#include "UISystem.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
Affine2 LocalPlacement(const Transform& t, Vec2 at) {
  Vec3 s = t.localScale;
  // Most UI pieces are not turned: no angle to find and no sine to take.
  if (t.localRotation == Quat{}) return {s.x, 0, 0, s.y, at.x, at.y};
  return Affine2::TRS(at, t.localRotation.ZDegrees() * kDeg2Rad, {s.x, s.y});
}
}  // namespace

void UISystem::LayoutTree(GameObject* o, const Affine2& parent, Vec2 parentSize, float opacity, bool interactable) {
  if (!o->activeSelf()) return;
  // One pass over the behaviours by exact type (class ids, no type-name compare): this runs for every
  // UI object every frame.
  UIRect* rect = nullptr;
  CanvasGroup* group = nullptr;
  Button* button = nullptr;
  for (auto& b : o->behaviours()) {
    if (IsExactly<UIRect>(b.get()))
      rect = static_cast<UIRect*>(b.get());
    else if (IsExactly<CanvasGroup>(b.get()))
      group = static_cast<CanvasGroup*>(b.get());
    else if (IsExactly<Button>(b.get()))
      button = static_cast<Button*>(b.get());
  }
  if (rect && rect->fill) rect->size = parentSize + rect->fillMargin;
  Vec2 anchorPt = rect ? Vec2{(rect->anchor.x - 0.5f) * parentSize.x, (rect->anchor.y - 0.5f) * parentSize.y} : Vec2{};
  Affine2 m = parent * LocalPlacement(o->transform, anchorPt + o->transform.localPosition.xy());
  Vec2 size = rect ? rect->size : Vec2{0, 0};
  if (group) {
    opacity *= std::clamp(group->alpha, 0.0f, 1.0f);
    interactable = interactable && group->interactable;
  }
  Placed pl{o, m, opacity, interactable, size};
  canvasItems_.push_back(pl);
  if (button) buttons_.push_back({pl, button});
  for (GameObject* c : o->transform.children()) LayoutTree(c, m, rect ? size : parentSize, opacity, interactable);
}

void UISystem::Layout(World& world, int widthPx, int heightPx) {
  canvasItems_.clear();
  buttons_.clear();
  float h = float(std::max(1, heightPx)), w = float(std::max(1, widthPx));
  canvasScale_ = CanvasScale(widthPx, heightPx);
  Affine2 view{canvasScale_, 0, 0, -canvasScale_, w * 0.5f, h * 0.5f};
  Vec2 screen{w / canvasScale_, h / canvasScale_};
  (void)world;
  // Insertion sort into a kept buffer: stable, few canvases, and nothing allocated per frame.
  std::vector<Canvas*>& canvases = canvasOrder_;
  canvases.assign(Canvas::Active().begin(), Canvas::Active().end());
  for (size_t i = 1; i < canvases.size(); ++i)
    for (size_t j = i; j > 0 && canvases[j]->sortingOrder < canvases[j - 1]->sortingOrder; --j)
      std::swap(canvases[j], canvases[j - 1]);
  for (Canvas* c : canvases) {
    GameObject* root = &c->gameObject();
    // The canvas object itself fills the screen; its own position is ignored.
    Placed pl{root, view, 1, true, screen};
    canvasItems_.push_back(pl);
    for (GameObject* ch : root->transform.children()) LayoutTree(ch, view, screen, 1, true);
  }
}

bool UISystem::PixelBox(const GameObject& o, Vec2& min, Vec2& max) const {
  for (const Placed& pl : canvasItems_) {
    if (pl.object != &o) continue;
    const Vec2 h = pl.size * 0.5f;
    min = {1e30f, 1e30f};
    max = {-1e30f, -1e30f};
    for (Vec2 c : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
      Vec2 p = pl.toPixels.Apply(c);
      min = {std::min(min.x, p.x), std::min(min.y, p.y)};
      max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return true;
  }
  return false;
}

Button* UISystem::ButtonAt(Vec2 px) const {
  for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
    const auto& [pl, b] = *it;
    if (!pl.interactable || !b->interactable || !pl.object->activeInHierarchy()) continue;
    float det = pl.toPixels.Determinant();
    if (std::abs(det) < 1e-9f) continue;
    // Pixel back to the button's local frame.
    const Affine2& m = pl.toPixels;
    float x = px.x - m.tx, y = px.y - m.ty;
    Vec2 local{(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
    if (std::abs(local.x) <= pl.size.x * 0.5f && std::abs(local.y) <= pl.size.y * 0.5f) return b;
  }
  return nullptr;
}

Button* UISystem::focused() const {
  GameObject* o = Resolve(focus_);
  if (!o || !o->activeInHierarchy()) return nullptr;
  return o->GetComponent<Button>();
}

bool UISystem::Focusable(const Button* b) const {
  for (auto& [pl, c] : buttons_)
    if (c == b) return b->focusable && pl.interactable && b->interactable && pl.object->activeInHierarchy();
  return false;
}

template <class Pick>
bool UISystem::ClickTopMost(Pick pick) {
  for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it)
    if (pick(*it->second) && it->first.interactable && it->second->interactable &&
        it->first.object->activeInHierarchy()) {
      it->second->Click();
      return true;
    }
  return false;
}

void UISystem::MoveFocus(NavAction dir) {
  Button* cur = focused();
  if (cur && !Focusable(cur)) cur = nullptr;
  std::vector<std::pair<Vec2, Button*>> cands;
  for (auto& [pl, b] : buttons_)
    if (b->focusable && pl.interactable && b->interactable && pl.object->activeInHierarchy())
      cands.push_back({pl.toPixels.Apply({0, 0}), b});
  if (cands.empty()) return;
  if (!cur) {
    // The top-most panel's default: the last one laid out.
    auto def = std::find_if(cands.rbegin(), cands.rend(), [](auto& c) { return c.second->defaultFocus; });
    focus_ = (def != cands.rend() ? def->second : cands.front().second)->gameObject().handle();
    return;
  }
  Vec2 from = cur->transform().position().xy();
  for (auto& c : cands)
    if (c.second == cur) from = c.first;
  Vec2 want = dir == NavAction::Up     ? Vec2{0, -1}
              : dir == NavAction::Down ? Vec2{0, 1}
              : dir == NavAction::Left ? Vec2{-1, 0}
                                       : Vec2{1, 0};  // pixels, y down
  Button* best = nullptr;
  float bestScore = 1e30f;
  for (auto& [p, b] : cands) {
    if (b == cur) continue;
    Vec2 d = p - from;
    float along = Vec2::Dot(d, want);
    if (along <= 1) continue;
    float across = std::abs(d.x * want.y - d.y * want.x);
    float score = along + across * 2;
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  if (best) focus_ = best->gameObject().handle();
}

void UISystem::Update(World& world, InputSystem& input, int widthPx, int heightPx) {
  Layout(world, widthPx, heightPx);

  // Seat controls: their state comes from every source through the input layer.
  std::vector<TouchZone> zones;
  for (auto& pl : canvasItems_) {
    if (!pl.object->activeInHierarchy()) continue;
    Vec2 c = pl.toPixels.Apply({0, 0});
    SeatButton* sb = nullptr;
    SeatJoystick* sj = nullptr;
    for (auto& b : pl.object->behaviours()) {
      if (IsExactly<SeatButton>(b.get()))
        sb = static_cast<SeatButton*>(b.get());
      else if (IsExactly<SeatJoystick>(b.get()))
        sj = static_cast<SeatJoystick*>(b.get());
    }
    if (sb) {
      int seat = std::clamp(sb->seat, 0, 3);
      GameObject* t = sb->target.get();
      // A seat whose player is out (or never came in) shows no button.
      bool live = t && t->activeInHierarchy();
      sb->visible = live;
      if (!live) {
        sb->held = false;
        continue;
      }
      zones.push_back({seat, TouchZone::Button, c.x, c.y, sb->radius * canvasScale_ * 1.15f});
      const SeatState& st = input.Seat(seat);
      // An empty operation leaves that edge to nobody (a flip on the press needs no release).
      if (st.down && Time::timeScale > 0 && !sb->downOp.empty()) CallOp(t, sb->downOp);
      if (st.up && !sb->upOp.empty() && sb->target.get()) CallOp(sb->target.get(), sb->upOp);
      sb->held = st.held;
    }
    if (sj) {
      int seat = std::clamp(sj->seat, 0, 3);
      zones.push_back({seat, TouchZone::Joystick, c.x, c.y, sj->radius * canvasScale_});
      sj->value = {input.Seat(seat).x, input.Seat(seat).y};
    }
  }
  input.SetTouchZones(std::move(zones));

  // Pointers: a click is a release over the button it went down on.
  for (const PointerEvent& e : input.Pointers()) {
    Vec2 px{e.x, e.y};
    if (e.kind == PointerEvent::Down) {
      keyboardMode_ = false;
      if (Button* b = ButtonAt(px)) {
        pressedBy_.push_back({e.finger, b->gameObject().handle()});
        b->pressed = true;
      }
    } else if (e.kind == PointerEvent::Up) {
      auto it = std::find_if(pressedBy_.begin(), pressedBy_.end(), [&](auto& p) { return p.first == e.finger; });
      if (it == pressedBy_.end()) continue;
      GameObject* o = Resolve(it->second);
      pressedBy_.erase(it);
      Button* b = o ? o->GetComponent<Button>() : nullptr;
      if (!b) continue;
      b->pressed = false;
      if (ButtonAt(px) == b) {
        b->Click();
        return;  // the click may have changed everything; the next frame lays out again
      }
    }
  }

  for (NavAction a : input.Nav()) {
    // Space and a pad's A are seat buttons too: a Submit with nothing focused only shows the focus.
    if (a != NavAction::Submit) keyboardMode_ = true;
    if (a == NavAction::Pause) {
      // The same key's Back or Submit follows; a pause key that took it ends the frame here.
      if (ClickTopMost([](const Button& b) { return b.pauseKey; })) return;
    } else if (a == NavAction::Submit) {
      if (Button* b = focused(); b && Focusable(b)) {
        keyboardMode_ = true;
        b->Click();
        return;
      }
      MoveFocus(NavAction::Down);
    } else if (a == NavAction::Back) {
      if (ClickTopMost([](const Button& b) { return b.isBack; })) return;
    } else {
      MoveFocus(a);
    }
  }
  // A panel that a key opened (its focused button gone or blocked) shows its own focus at once.
  // A screen with nothing to focus (a match in play) ends that: its next panel waits for a key.
  if (keyboardMode_)
    if (Button* cur = focused(); !cur || !Focusable(cur)) {
      focus_ = {};
      MoveFocus(NavAction::Down);
      if (!focused()) keyboardMode_ = false;
    }
  Button* f = focused();
  for (auto& [pl, b] : buttons_) b->focused = (b == f);
}

bool UISystem::ClickPath(World& world, const std::string& path, std::string* error) {
  GameObject* o = world.FindPath(path);
  if (!o) {
    if (error) *error = "no object at " + path;
    return false;
  }
  if (!o->activeInHierarchy()) {
    if (error) *error = path + " is not active";
    return false;
  }
  Button* b = o->GetComponent<Button>();
  if (!b) {
    if (error) *error = path + " is not a button";
    return false;
  }
  return b->Click();
}

Color UISystem::ClearColor() const {
  Camera* c = Camera::main();
  return c ? c->backgroundColor : Color{30, 40, 70, 255};
}

void UISystem::Draw(World& world, DrawList& list, int widthPx, int heightPx, float time) {
  Layout(world, widthPx, heightPx);
  // World renderers: everything not under a canvas, through the main camera.
  if (Camera* cam = Camera::main()) {
    Affine2 view = cam->WorldToPixels(widthPx, heightPx);
    // A scrolling view moves the world by whole pixels, so still art shifts without a change of
    // shape and a window copies it from its kept texture instead of drawing it again.
    view.tx = std::round(view.tx);
    view.ty = std::round(view.ty);
    struct Item {
      Renderer2D* r;
      uint64_t order;
    };
    std::vector<Item> items;
    for (GameObject* o : world.Objects()) {
      if (!o || !o->activeInHierarchy()) continue;
      for (auto& b : o->behaviours())
        if (auto* r = ComponentAs<Renderer2D>(b.get()); r && r->visible && r->isActiveAndEnabled())
          if (!o->GetComponentInParent<Canvas>()) items.push_back({r, o->order()});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.r->sortingLayer != b.r->sortingLayer) return a.r->sortingLayer < b.r->sortingLayer;
      if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
      return a.order < b.order;
    });
    Painter painter(list, view);
    DrawContext ctx{painter, time, false};
    for (auto& it : items) {
      if (it.r->opacity <= 0.001f) continue;  // nothing invisible is drawn
      Transform& t = it.r->transform();
      Vec3 s = t.lossyScale();
      painter.Push(Affine2::TRS(t.position().xy(), t.angleZ() * kDeg2Rad, {s.x, s.y}));
      painter.SetOpacity(it.r->opacity);
      painter.SetLayerId(reinterpret_cast<uintptr_t>(it.r));
      it.r->Draw(ctx);
      painter.Pop();
      list.MarkLayer(reinterpret_cast<uintptr_t>(it.r));
    }
  }
  for (auto& pl : canvasItems_) {
    if (!pl.object->activeInHierarchy() || pl.opacity <= 0.001f) continue;
    for (auto& b : pl.object->behaviours())
      if (auto* r = ComponentAs<Renderer2D>(b.get()); r && r->visible && r->isActiveAndEnabled()) {
        Painter painter(list, pl.toPixels);
        painter.SetOpacity(pl.opacity * r->opacity);
        painter.SetLayerId(reinterpret_cast<uintptr_t>(r));
        DrawContext ctx{painter, time, true};
        r->Draw(ctx);
        list.MarkLayer(reinterpret_cast<uintptr_t>(r));
      }
  }
}

}  // namespace eng
