#include "CheckRate.h"

#include "framework/framework.h"

namespace pg {
using namespace eng;

void CheckRate::Awake() { RateCount = PlayerPrefs::GetInt(keys::RateCount); }

void CheckRate::Start() {
  if (RateCount == 0 || RateCount == 1) {
    PlayerPrefs::SetInt(keys::RateCount, RateCount + 1);
  } else if (RateCount == 2) {
    PlayerPrefs::SetInt(keys::RateCount, 2);
  }
  // Negative counts are bad data; they are left alone like "never ask again".
}

void CheckRate::Register(eng::Module& m) { m.Type<CheckRate>("CheckRate").Field("RateCount", &CheckRate::RateCount); }

}  // namespace pg
