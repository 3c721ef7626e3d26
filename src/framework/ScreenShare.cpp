/*
 * Saves a picture of the screen and tells the player where it went. A press runs SaveScreen, which
 * works out both folders and the local time, then Save, which tries the pictures folder first and
 * the fallback second. Each try checks the folder, picks a free name, writes under a temporary
 * name and renames. Between these helpers a failure travels as text and an empty string means
 * success; the final message is both shown and logged.
 */
#include "ScreenShare.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pg {
using namespace eng;
namespace fs = std::filesystem;

namespace share {

namespace {

// A copy of one name beyond which a folder is taken as full of them.
constexpr int kMaxCopies = 1000;

// The value of a user-dirs.dirs line for `name` ("$HOME/Pictures" or an absolute path), expanded.
std::string FromUserDirs(const std::string& file, const std::string& home) {
  // A file that cannot be opened yields no lines, so the result is empty.
  std::ifstream in(file);
  std::string line, found;
  while (std::getline(in, line)) {
    size_t at = line.find_first_not_of(" \t");
    // The name must come first after any blanks, which skips commented-out entries; 17 is the
    // length of the text compared. The loop reads on, so the last usable entry wins.
    if (at == std::string::npos || line.compare(at, 17, "XDG_PICTURES_DIR=") != 0) continue;
    std::string v = line.substr(at + 17);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    // With home "/home/user", "$HOME/Pictures" loses its first 5 characters and becomes
    // "/home/user/Pictures". Relative values are ignored.
    if (v.rfind("$HOME", 0) == 0 && !home.empty())
      found = home + v.substr(5);
    else if (!v.empty() && v.front() == '/')
      found = v;
  }
  // A folder set to the home folder itself means "no pictures folder" to the desktop.
  auto bare = [](std::string p) {
    // Normalising and dropping trailing slashes makes "$HOME/" compare equal to the home folder.
    p = fs::path(p).lexically_normal().string();
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
  };
  if (!found.empty() && !home.empty() && bare(found) == bare(home)) return {};
  return found;
}

std::string Clean(std::string_view scene) {
  std::string out;
  // Dropping everything else keeps path separators out of the file name: "Tank Flag/2" becomes
  // "TankFlag2". The cast matters because isalnum is undefined for negative char values.
  for (char c : scene)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') out += c;
  return out.empty() ? "screen" : out;
}

// Writes into `folder` under the first free name; "" and the path on success, else why not.
std::string WriteInto(const std::string& folder, std::string_view scene, const std::tm& when, const Writer& write,
                      std::string& path) {
  if (std::string why = Unusable(folder); !why.empty()) return why;
  std::error_code ec;
  for (int copy = 1; copy <= kMaxCopies; ++copy) {
    fs::path target = fs::path(folder) / FileName(scene, when, copy);
    if (fs::exists(target, ec)) continue;
    // The picture is written beside its name and moved in whole, so a failed write leaves no
    // broken file and no existing file is ever replaced.
    fs::path part = target;
    // The temporary file sits in the same folder, so the rename stays within one file system.
    part += ".part";
    std::string error;
    if (!write(part.string(), error)) {
      fs::remove(part, ec);
      return error.empty() ? "the picture could not be written" : error;
    }
    // The name may have been taken while the picture was being written, and a rename would replace
    // that file, so the next copy number is tried instead.
    if (fs::exists(target, ec)) {
      fs::remove(part, ec);
      continue;
    }
    fs::rename(part, target, ec);
    if (ec) {
      fs::remove(part, ec);
      return "cannot name the picture " + target.string() + ": " + ec.message();
    }
    path = target.string();
    return {};
  }
  return folder + " already holds too many pictures of this moment";
}

}  // namespace

std::string PicturesFolder(const std::function<const char*(const char*)>& env) {
  auto get = [&](const char* name) {
    const char* v = env ? env(name) : nullptr;
    return std::string(v ? v : "");
  };
  if (std::string direct = get("XDG_PICTURES_DIR"); !direct.empty() && direct.front() == '/') return direct;
  std::string home = get("HOME");
  std::string config = get("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is treated like an unset one. With no home either, there is nowhere
  // to look and the result is empty.
  if (config.empty() || config.front() != '/') config = home.empty() ? "" : home + "/.config";
  if (config.empty()) return {};
  return FromUserDirs(config + "/user-dirs.dirs", home);
}

std::string Unusable(const std::string& folder) {
  if (folder.empty()) return "no folder is set";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return folder + " does not exist";
  // Creating a file in a folder takes both write and search permission on it.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return folder + " is read-only";
  return {};
}

std::string FileName(std::string_view scene, const std::tm& when, int copy) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
  std::string name = "partygames-" + Clean(scene) + "-" + stamp;
  if (copy > 1) name += "-" + std::to_string(copy);
  return name + ".png";
}

Result Save(std::string_view scene, const std::string& pictures, const std::string& fallback, const std::tm& when,
            const Writer& write) {
  Result r;
  // The path is set only on success, so a failed first try leaves it empty for the second.
  std::string first = WriteInto(pictures, scene, when, write, r.path);
  if (first.empty()) {
    r.ok = true;
    r.message = "Saved " + fs::path(r.path).filename().string();
    return r;
  }
  std::string second = WriteInto(fallback, scene, when, write, r.path);
  if (second.empty()) {
    r.ok = true;
    r.message = "Saved " + fs::path(r.path).filename().string() + " in " + fallback + " (pictures folder: " + first +
                ")";
    return r;
  }
  r.message = "Screenshot not saved: " + first + "; " + second;
  return r;
}

Result SaveScreen() {
  Engine* e = Engine::Current();
  if (!e) return {false, {}, "Screenshot not saved: nothing is running"};
  std::string pictures = PicturesFolder([](const char* n) { return std::getenv(n); });
  std::string settings = DefaultSettingsPath();
  // Without a settings path the fallback is empty, which Unusable reports as "no folder is set".
  std::string data = settings.empty() ? std::string() : fs::path(settings).parent_path().string();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string scene = SceneManager::Current() ? SceneManager::Current()->activeName() : "screen";
  return Save(scene, pictures, data, local,
              [e](const std::string& path, std::string& error) { return e->SaveScreenshot(path, error); });
}

}  // namespace share

void ShareButton::Awake() {
  // A source assigned in the scene takes precedence over one on the same object.
  if (!Source) Source = GetComponent<AudioSource>();
}

void ShareButton::Share() {
  // The picture is taken before the click sound and the message, so it shows the moment itself.
  share::Result r = share::SaveScreen();
  lastMessage = r.message;
  if (AudioSource* s = Source.get()) s->PlayOneShot(ButtonSound);
  if (Engine* e = Engine::Current()) e->ShowMessage(r.message);
  if (r.ok)
    Log::Topic("share", r.message + ": " + r.path);
  else
    Log::Warn("share", r.message);
}

void ShareButton::Register(Module& m) {
  m.Type<ShareButton>("ShareButton")
      .Field("ButtonSound", &ShareButton::ButtonSound)
      .Field("Source", &ShareButton::Source)
      .Op("Share", &ShareButton::Share);
}

}  // namespace pg
