#pragma once
// Sharing a moment: the share buttons save a PNG of the screen into the user's pictures folder
// (the XDG pictures folder), or into the game's per-user data folder when there is no usable
// pictures folder, and say where it went. A save never replaces a file, and a failed one leaves
// nothing behind and says why.

#include "engine/engine.h"

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace pg {

namespace share {

// Where the XDG pictures folder is: $XDG_PICTURES_DIR, else the entry of user-dirs.dirs in
// $XDG_CONFIG_HOME (default ~/.config); "" when neither names one. `env` reads a variable (null
// for an unset one).
std::string PicturesFolder(const std::function<const char*(const char*)>& env);
// "" when `folder` is an existing folder we may write into, else why not.
std::string Unusable(const std::string& folder);
// "partygames-Sumo-20261230-204501.png"; copies after the first get "-2", "-3", ...
std::string FileName(std::string_view scene, const std::tm& when, int copy);

struct Result {
  bool ok = false;
  std::string path;     // the file written
  std::string message;  // one short line for the player
};

// Writes a picture to a path, or says why it could not.
using Writer = std::function<bool(const std::string& path, std::string& error)>;

// Saves one picture of `scene` into `pictures` or, when that cannot be used or the write fails
// there, into `fallback`.
Result Save(std::string_view scene, const std::string& pictures, const std::string& fallback, const std::tm& when,
            const Writer& write);

// The same for the running program: its screen, the real folders and the local time.
Result SaveScreen();

}  // namespace share

// A share button's behaviour: its op "Share" saves the screen and shows the message.
class ShareButton : public eng::Behaviour {
 public:
  eng::ClipRef ButtonSound;
  eng::Ref<eng::AudioSource> Source;
  std::string lastMessage;  // what the last press said

  void Awake() override;
  void Share();

  static void Register(eng::Module& m);
};

}  // namespace pg
