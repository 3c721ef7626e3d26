/*
 * Turns JSON text into a document or a one-line error. Parse first scans the raw text for nesting
 * depth, then runs the nlohmann SAX parser with a builder that keeps the place of an error.
 * ReadFile supplies text under a size cap, and Quote goes the other way, giving a short piece of
 * JSON for messages. Failures come back through return values and `error`.
 */
#include "JsonText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace eng {
namespace {
using nlohmann::json;

std::string Location(size_t line, size_t column) {
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Drops the library's "[json.exception.parse_error.101] " tag.
std::string Untagged(const char* what) {
  std::string s = what;
  if (s.rfind("[json.exception.", 0) == 0)
    if (auto end = s.find("] "); end != std::string::npos) s = s.substr(end + 2);
  return s;
}

// The document builder, keeping the first error with its place: a number overflow, for one,
// comes with no place of its own.
class LocatingBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
 public:
  // The false turns off the base builder's own throwing, so errors arrive as a returned false and
  // a filled `message`.
  LocatingBuilder(json& root, std::string_view text) : json_sax_dom_parser(root, false), text_(text) {}
  // Hides the base's non-virtual method; it is still reached because sax_parse is a template on
  // the handler's type. Returning false ends the parse.
  template <class Exception>
  bool parse_error(size_t offset, const std::string&, const Exception& ex) {
    std::string what = Untagged(ex.what());
    // Syntax errors already carry the library's line and column, so only the words before them are
    // cut.
    if (what.rfind("parse error at line ", 0) == 0) {
      message = what.substr(std::string("parse error at ").size());
    } else {
      offset = std::min(offset, text_.size());
      size_t line = 1 + size_t(std::count(text_.begin(), text_.begin() + long(offset), '\n'));
      size_t lineStart = text_.rfind('\n', offset == 0 ? 0 : offset - 1);
      lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
      message = Location(line, offset - lineStart) + ": " + what;
    }
    return false;
  }
  std::string message;

 private:
  std::string_view text_;
};

// First place where arrays and objects nest deeper than `maxDepth`, or "" (brackets inside
// strings do not count; text that is not JSON is left to the parser).
std::string TooDeep(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false, escaped = false;
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\n') {
      ++line;
      lineStart = i + 1;
    }
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Exactly `maxDepth` levels pass: with 2, `[[1]]` is accepted and `[[[` is reported at
      // column 3.
      if (++depth > maxDepth)
        return Location(line, i - lineStart + 1) + ": arrays and objects nested deeper than " +
               std::to_string(maxDepth) + " levels";
    } else if (c == ']' || c == '}') {
      // May go below zero on a stray closer; the parser refuses the text at that bracket anyway.
      --depth;
    }
  }
  return {};
}
}  // namespace

std::optional<json> JsonText::Parse(std::string_view text, std::string& error, int maxDepth) {
  if (std::string deep = TooDeep(text, maxDepth); !deep.empty()) {
    error = deep;
    return std::nullopt;
  }
  json doc;
  LocatingBuilder builder(doc, text);
  try {
    if (json::sax_parse(text, &builder) && builder.message.empty()) return doc;
  } catch (const std::exception& e) {  // out of memory, or a library error without a place
    error = Untagged(e.what());
    return std::nullopt;
  }
  error = builder.message.empty() ? "not valid JSON" : builder.message;
  return std::nullopt;
}

std::string JsonText::Quote(const json& value, size_t limit) {
  std::string s;
  try {
    // The default handler would throw on invalid UTF-8; `replace` substitutes a marker character.
    s = value.dump(-1, ' ', false, json::error_handler_t::replace);
  } catch (const std::exception&) {
    s = "(a value)";
  }
  if (s.size() > limit) {
    // Leaves room for the dots: a limit of 40 keeps at most 37 bytes.
    s = s.substr(0, limit > 3 ? limit - 3 : 0);
    // Never cut a character in two.
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    // The loop removed the trailing continuation bytes; this removes their lead byte. A multi-byte
    // character that ended exactly at the cut goes too.
    if (!s.empty() && static_cast<unsigned char>(s.back()) >= 0xC0) s.pop_back();
    s += "...";
  }
  return s;
}

bool JsonText::ReadFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error) {
  text.clear();
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) {
    error = std::string("cannot open: ") + std::strerror(errno);
    return false;
  }
  char chunk[65536];
  while (true) {
    size_t n = std::fread(chunk, 1, sizeof chunk, f.get());
    text.append(chunk, n);
    // Tested after each chunk, so at most one chunk beyond the limit is ever held.
    if (text.size() > maxBytes) {
      error = "larger than " +
              (maxBytes >= (size_t(1) << 20) ? std::to_string(maxBytes >> 20) + " MB" : std::to_string(maxBytes) + " bytes");
      text.clear();
      return false;
    }
    // A short read means end of file or a failure; ferror below tells them apart.
    if (n < sizeof chunk) break;
  }
  if (std::ferror(f.get())) {
    error = std::string("cannot read: ") + std::strerror(errno);
    text.clear();
    return false;
  }
  return true;
}

}  // namespace eng
