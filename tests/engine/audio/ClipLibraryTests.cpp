/*
 * Checks how ClipLibrary stores clips by name: replacing one, refusing unplayable ones, cleaning
 * bad samples and filling in from recipes. A clip pointer handed out earlier must stay valid
 * through later additions, and a clip already present wins over a recipe of the same name.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace eng {
namespace {

TEST(ClipLibraryTest, AddReplacesByNameAndKeepsOldClipsAlive) {
  ClipLibrary library;
  library.Add(AudioClip{"Beep", {0.1f, 0.2f}, 8000});
  const AudioClip* first = library.Find("Beep");
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->Length(), 2.0f / 8000);

  library.Add(AudioClip{"Beep", {0.3f}, 8000});
  const AudioClip* second = library.Find("Beep");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->samples, std::vector<float>{0.3f});
  // A voice may still hold the replaced clip.
  EXPECT_EQ(first->samples, (std::vector<float>{0.1f, 0.2f}));
  EXPECT_EQ(library.Names(), std::vector<std::string>{"Beep"});
  // Lookup is case-sensitive.
  EXPECT_EQ(library.Find("beep"), nullptr);
}

// An empty name, no samples or a rate of zero each keep a clip out. Samples that are not finite
// become 0 and the rest of the clip is kept.
TEST(ClipLibraryTest, RefusesUnplayableClipsAndSilencesBadSamples) {
  ClipLibrary library;
  library.Add(AudioClip{"", {0.1f}, 44100});
  library.Add(AudioClip{"Empty", {}, 44100});
  library.Add(AudioClip{"NoRate", {0.1f}, 0});
  EXPECT_TRUE(library.Names().empty());

  library.Add(AudioClip{"Bad", {0.5f, NAN, INFINITY}, 44100});
  ASSERT_NE(library.Find("Bad"), nullptr);
  EXPECT_EQ(library.Find("Bad")->samples, (std::vector<float>{0.5f, 0.0f, 0.0f}));
}

void Beep(ClipSynth& s) { s.Add({.length = 0.05f, .freq = 880}); }

TEST(ClipLibraryTest, RecipesDoNotOverrideAClipAddedByHand) {
  ClipRecipes recipes;
  recipes.Add("Test.Click", {"Click", 0, 0.8f, 1, Beep});
  recipes.Add("Test.Coin", {"Coin", 0, 0.8f, 1, Beep});
  ClipLibrary library;
  // Must come before AddRecipes, so that the recipe finds its name taken.
  library.Add(AudioClip{"Test.Click", {0.25f}, 44100});
  library.AddRecipes(recipes);
  EXPECT_EQ(library.Find("Test.Click")->samples, std::vector<float>{0.25f});
  const AudioClip* coin = library.Find("Test.Coin");
  ASSERT_NE(coin, nullptr);
  // The clip is named by the recipe's key, not by the "Coin" inside the recipe.
  EXPECT_EQ(coin->name, "Test.Coin");
  library.AddRecipes(recipes);  // a second call changes nothing
  // Comparing pointers shows that the clip was not built again.
  EXPECT_EQ(library.Find("Test.Coin"), coin);
}

}  // namespace
}  // namespace eng
