// Settings-file bytes in: opened as the game would, read, changed and closed. Damaged files are
// moved aside; nothing may crash or be written into a file that is not ours.

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path dir = [] {
    eng::Log::SetQuiet(true);  // every damaged input says so
    char tmpl[] = "/tmp/pg-fuzz-store-XXXXXX";
    return fs::path(mkdtemp(tmpl));
  }();
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path path = Folder() / "settings.db";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(Folder(), ec)) fs::remove(e.path(), ec);
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), long(size));
  {
    std::string notice;
    auto store = eng::SettingsStore::Open(path.string(), &notice);
    for (const auto& [key, value] : store->All()) (void)key, (void)value;
    store->GetInt("PlayerNumers");
    store->GetString("Language");
    store->SetInt("AudioCheck", store->GetInt("AudioCheck") + 1);
    store->SetString("Language", "Deutsch");
    store->DeleteKey("RateCount");
    store->Save();
  }
  return 0;
}
