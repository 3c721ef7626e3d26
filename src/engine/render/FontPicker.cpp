/*
 * Finds an installed font face for a string through fontconfig. The first call to Instance loads a
 * regular and a bold candidate list, each in fontconfig's order of preference. Pick decodes the
 * string into code points and walks one list, returning the first face that covers them all, else
 * the one with the most hits. The returned pointer refers to an entry of that list, which does not
 * change after construction.
 */
#include "FontPicker.h"

#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace eng {

FontPicker& FontPicker::Instance() {
  static FontPicker picker;
  return picker;
}

FontPicker::FontPicker() {
  if (!FcInit()) {
    Log::Warn("render", "fontconfig failed to start; text will not show");
    // Both lists stay empty, so Pick returns null, and the destructor skips FcFini.
    return;
  }
  started_ = true;
  Load(false, &regular_);
  Load(true, &bold_);
  if (Empty()) Log::Warn("render", "no scalable fonts installed; text will not show");
}

FontPicker::~FontPicker() {
  for (auto* list : {&regular_, &bold_}) {
    // Drops the reference Load took for each candidate; this has to come before FcFini.
    for (Candidate& c : *list) FcCharSetDestroy(static_cast<FcCharSet*>(c.charset));
  }
  // Fontconfig keeps its configuration and caches until told to let go; leak-checked runs see it
  // otherwise. Nothing of fontconfig is held past this point.
  if (started_) FcFini();
}

void FontPicker::Load(bool bold, std::vector<Candidate>* out) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // FcFontSort expects a pattern that has been through the configuration's rules and then the
  // defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // Untrimmed, so fonts that add nothing for Latin still come up for kana or Hangul.
  FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);
  if (!set) return;
  for (int i = 0; i < set->nfont; ++i) {
    FcPattern* font = set->fonts[i];
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    FcCharSet* charset = nullptr;
    // These values stand when the font does not state the property.
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) continue;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !charset) continue;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    std::string path(reinterpret_cast<const char*>(file));
    // SDL_ttf reads TrueType and OpenType outlines; bitmap and Type 1 files would fail to open.
    auto ends = [&](const char* ext) {
      std::string e(ext);
      if (path.size() < e.size()) return false;
      std::string tail = path.substr(path.size() - e.size());
      std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
      return tail == e;
    };
    if (!ends(".ttf") && !ends(".otf") && !ends(".ttc") && !ends(".otc")) continue;
    if (slant != FC_SLANT_ROMAN) continue;
    // Boldness comes from the face's own weight, not from the list being filled, as the sort can
    // put faces of other weights in either list.
    FontFace face{path, index, weight >= FC_WEIGHT_DEMIBOLD};
    bool dup = std::any_of(out->begin(), out->end(), [&](const Candidate& c) { return c.face == face; });
    if (dup) continue;
    // The charset belongs to the set destroyed below; the copy holds a reference that outlives it.
    out->push_back({face, FcCharSetCopy(charset)});
  }
  FcFontSetDestroy(set);
}

void FontPicker::Decode(std::string_view s, std::vector<uint32_t>* out) {
  out->clear();
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length; 0 marks a byte that cannot start one, such as a
    // stray continuation byte.
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out->push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload; each continuation byte adds six bits. C3 A9 gives 3, then 3
    // << 6 | 0x29 = U+00E9.
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 0x2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out->push_back(ok ? cp : 0xFFFD);
    // After a broken sequence only the lead byte is skipped, so C3 41 gives U+FFFD and then 'A'.
    i += ok ? len : 1;
  }
}

const FontFace* FontPicker::Pick(std::string_view utf8, bool bold, bool* coversAll) {
  std::vector<Candidate>& list = bold && !bold_.empty() ? bold_ : regular_;
  if (coversAll) *coversAll = false;
  if (list.empty()) return nullptr;
  Decode(utf8, &scratch_);
  // Layout characters are never drawn as glyphs, so they do not count.
  scratch_.erase(std::remove_if(scratch_.begin(), scratch_.end(), [](uint32_t cp) { return cp < 0x20 || cp == 0x7F; }),
                 scratch_.end());
  const Candidate* best = &list.front();
  size_t bestHits = 0;
  for (const Candidate& c : list) {
    auto* cs = static_cast<FcCharSet*>(c.charset);
    size_t hits = 0;
    for (uint32_t cp : scratch_) hits += FcCharSetHasChar(cs, cp) ? 1 : 0;
    // With nothing left to draw, 0 of 0 matches and the first face is returned.
    if (hits == scratch_.size()) {
      if (coversAll) *coversAll = true;
      return &c.face;
    }
    // Strictly more hits are needed, so on a tie the earlier, preferred face stays. Repeated code
    // points count each time.
    if (hits > bestHits) {
      best = &c;
      bestHits = hits;
    }
  }
  return &best->face;
}

}  // namespace eng
