// The store page address: the identifier check, the prefix check and the settings that change them.
#include "FrontendFixture.h"

namespace {

TEST(StorePage, PackageNames) {
  // Accepted names have at least two parts joined by dots, each starting with an ASCII letter and
  // going on with letters, digits or underscores. So "com.a_.b1_" passes, while "com._a" and
  // "com.1a" fail on the first character of a part.
  const std::pair<const char*, bool> cases[] = {{"com.partygames.onescreen", true},
                                                {"a.b", true},
                                                {"Com.Party_Games.x9", true},
                                                {"com.a_.b1_", true},
                                                {"", false},
                                                {"com", false},
                                                {".com.a", false},
                                                {"com..a", false},
                                                {"com.a.", false},
                                                {"1com.a", false},
                                                {"com.1a", false},
                                                {"com._a", false},
                                                {"com.a-b", false},
                                                {"com.a b", false},
                                                {"com.a;rm", false},
                                                {"com.a/../b", false},
                                                {"com.a&x=1", false},
                                                {"com.ä.b", false},
                                                {"com.a\n.b", false}};
  for (auto [id, ok] : cases) EXPECT_EQ(pg::StorePage::IsPackageName(id), ok) << id;
}

TEST(StorePage, PagePrefixes) {
  // The market, https and http schemes pass when followed by "//" and text without spaces or
  // quotes. "market:" alone fails because the slashes are absent.
  const std::pair<const char*, bool> cases[] = {{"market://details?id=", true},
                                                {"https://store.example/app?id=", true},
                                                {"http://x/?id=", true},
                                                {"javascript:alert(1)//", false},
                                                {"file:///etc/", false},
                                                {"https://a b/?id=", false},
                                                {"https://x/?id=\"", false},
                                                {"", false},
                                                {"market:", false}};
  for (auto [prefix, ok] : cases) EXPECT_EQ(pg::StorePage::IsPagePrefix(prefix), ok) << prefix;
}

TEST(StorePage, AddressComesFromTheSettingsWithDefaults) {
  pgtest::GameRun run;
  // With neither setting stored, the default prefix and the default identifier are joined.
  EXPECT_EQ(pg::StorePage::Address(), "market://details?id=com.partygames.onescreen");
  run.store().SetString("StorePagePrefix", "https://store.example/details?id=");
  run.store().SetString("StorePackageId", "org.example.party");
  EXPECT_EQ(pg::StorePage::Address(), "https://store.example/details?id=org.example.party");
  ASSERT_TRUE(pg::StorePage::Open());  // headless: logged, not opened
  EXPECT_EQ(pg::StorePage::LastOpened(), "https://store.example/details?id=org.example.party");

  // The refusals below are expected, so their output is silenced. Quiet mode does not stop the
  // warning count, which is compared at the end.
  eng::Log::SetQuiet(true);
  int warnings = eng::Log::WarningCount();
  run.store().SetString("StorePagePrefix", "file:///");
  // A refused prefix falls back to the default one, while the stored identifier is still used.
  EXPECT_EQ(pg::StorePage::Address(), "market://details?id=org.example.party");
  run.store().SetString("StorePackageId", "org.example;reboot");
  // A refused identifier has no such fallback: the whole address becomes empty, and Open then
  // returns false.
  EXPECT_EQ(pg::StorePage::Address(), "");
  EXPECT_FALSE(pg::StorePage::Open());
  eng::Log::SetQuiet(false);
  // Three calls ran on refused settings, Address twice and Open once, and the count rises by 3 in
  // total, even though the prefix is still bad when the identifier is refused too.
  EXPECT_EQ(eng::Log::WarningCount(), warnings + 3);
  // A failed Open leaves the last opened address as it was.
  EXPECT_EQ(pg::StorePage::LastOpened(), "https://store.example/details?id=org.example.party");
}

}  // namespace
