#pragma once
// JSON text from files that players write and share: every error of the parser becomes a located
// message, and nesting deeper than any real file needs is refused before anything walks the tree
// (copies, dumps and the scene builder recurse over it).

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Deepest nesting of arrays and objects a scene, template or input script may use. The shipped
// files use 15; the parser and the builders stay far from the stack's end below this.
inline constexpr int kMaxJsonDepth = 100;

class JsonText {
 public:
  // The document, or nullopt with `error` set to one line such as "line 3, column 12: number
  // overflow parsing '1e400'" (the caller adds the file name). Never throws.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error, int maxDepth = kMaxJsonDepth);
  // A value as JSON text for a message, invalid UTF-8 replaced, cut to `limit` bytes. Never throws.
  static std::string Quote(const nlohmann::json& value, size_t limit = 40);
  // Reads a whole file of at most `maxBytes` into `text`; false with a short reason in `error`
  // ("cannot open", "larger than 8 MB", ...). Stops reading past the limit, so a device or an
  // endless file cannot hang the caller.
  static bool ReadFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error);
};

}  // namespace eng
