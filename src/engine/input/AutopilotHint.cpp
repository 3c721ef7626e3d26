/*
 * Keeps one hint callback per seat in a table shared by the whole process. A game object stores
 * its callback with Offer, and the autopilot calls it through For.
 */
#include "AutopilotHint.h"

#include <array>

namespace eng {
namespace {
struct Offer {
  const void* owner = nullptr;
  AutopilotHints::Source source;
};
std::array<Offer, kSeatCount>& Offers() {
  static std::array<Offer, kSeatCount> offers;
  return offers;
}
bool Valid(int seat) { return seat >= 0 && seat < kSeatCount; }
}  // namespace

void AutopilotHints::Offer(int seat, const void* owner, Source source) {
  if (Valid(seat)) Offers()[size_t(seat)] = {owner, std::move(source)};
}

void AutopilotHints::Clear(int seat, const void* owner) {
  if (Valid(seat) && Offers()[size_t(seat)].owner == owner) Offers()[size_t(seat)] = {};
}

// The source runs anew on each call, so whatever it captured must stay alive until its owner calls
// Clear.
std::optional<AutopilotHint> AutopilotHints::For(int seat) {
  if (!Valid(seat) || !Offers()[size_t(seat)].source) return std::nullopt;
  return Offers()[size_t(seat)].source();
}

bool AutopilotHints::Offered(int seat) { return Valid(seat) && bool(Offers()[size_t(seat)].source); }

void AutopilotHints::Reset() { Offers() = {}; }

}  // namespace eng
