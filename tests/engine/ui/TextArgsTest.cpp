// A caption's numbers filled into its translated text.

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Each case fills a fresh Text and compares Shown() with the expected string. Markers count from
// 1, so {1} takes args[0]. {0}, a number past the list and an unclosed brace stay as written, and
// {12} is read as one number, giving "l".
TEST(TextArgs, MarkersTakeTheirArgumentAndAnythingElseStaysAsWritten) {
  const struct {
    const char* text;
    std::vector<std::string> args;
    const char* shown;
  } cases[] = {
      {"Round {1} of {2}", {"2", "3"}, "Round 2 of 3"},
      {"第{1}轮，共{2}轮", {"2", "5"}, "第2轮，共5轮"},
      {"{2} before {1}", {"a", "b"}, "b before a"},
      {"Round {1} of {3}", {"2", "3"}, "Round 2 of {3}"},  // no third argument
      {"{0} {x} {} {1", {"a"}, "{0} {x} {} {1"},
      {"{1}{1}", {"ab"}, "abab"},
      {"Round {1}", {}, "Round {1}"},
      {"{12}", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}, "l"},
  };
  for (const auto& c : cases) {
    Text t;
    t.text = c.text;
    t.args = c.args;
    EXPECT_EQ(t.Shown(), c.shown) << c.text;
  }
}

}  // namespace
}  // namespace eng
