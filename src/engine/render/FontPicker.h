#pragma once
// Chooses, per string, an installed scalable font covering all of its code points (fontconfig).
// Private to the render folder.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct FontFace {
  std::string file;
  int index = 0;      // face index inside a collection (.ttc)
  bool bold = false;  // the face itself is bold (no synthetic emboldening needed)
  bool operator==(const FontFace&) const = default;
};

class FontPicker {
 public:
  // Process-wide, built on first use; thread-compatible (use from the render thread).
  static FontPicker& Instance();
  ~FontPicker();
  FontPicker(const FontPicker&) = delete;
  FontPicker& operator=(const FontPicker&) = delete;

  // The best face for `utf8`: the first in fontconfig's order for sans-serif (bold or regular)
  // that covers every code point, else the one covering most. Null when no font is installed.
  const FontFace* Pick(std::string_view utf8, bool bold, bool* coversAll = nullptr);
  bool Empty() const { return regular_.empty() && bold_.empty(); }

  // Code points of a UTF-8 string; malformed bytes come out as U+FFFD.
  static void Decode(std::string_view utf8, std::vector<uint32_t>* out);

 private:
  FontPicker();
  struct Candidate {
    FontFace face;
    void* charset = nullptr;  // FcCharSet*, kept opaque so this header needs no fontconfig
  };
  void Load(bool bold, std::vector<Candidate>* out);

  std::vector<Candidate> regular_, bold_;
  bool started_ = false;  // FcInit succeeded; FcFini at exit
  std::vector<uint32_t> scratch_;
};

}  // namespace eng
