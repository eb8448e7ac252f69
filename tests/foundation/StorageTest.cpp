/*
 * Checks that settings survive the trip through the key-value store and that reading them leaves
 * it untouched. PlayerPrefsValue keeps a cache in front of a getter and a setter for one key,
 * while PlayerPrefsUtils holds longs and dates as text and flags as integers. Text that does not
 * parse yields the caller's default.
 */
#include "engine/device/Locale.h"
#include "foundation/storage/PlayerPrefsUtils.h"
#include "foundation/storage/PlayerPrefsValue.h"
#include "support/TestKit.h"

namespace {

TEST(PlayerPrefsValue, CachesAndWritesOnlyChanges) {
    int nextDefault = 7;
    // The default comes from a counter, so asking twice would give 7 and then 8. Reading 7 and
    // assigning 7 back matches the cache, and the key stays absent.
    PlayerPrefsValue<int> value("Key", Store::GetInt, Store::SetInt, [&] { return nextDefault++; });
    EXPECT_EQ(value._pValue(), 7);
    value._pValue(value._pValue());
    EXPECT_FALSE(Store::HasKey("Key"));
    value._pValue(2);
    EXPECT_TRUE(PlayerPrefsValue<bool>("Key", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool, false)._pValue());
}

TEST(PlayerPrefsUtils, StoresLongsAndDatesAsText) {
    PlayerPrefsUtils::SetLong("Key", -5000000000);
    EXPECT_EQ(PlayerPrefsUtils::GetLong("Key"), -5000000000);
    EXPECT_EQ(PlayerPrefsUtils::GetDateTime("Key", DateTime::UnixEpoch()), DateTime::UnixEpoch());
    PlayerPrefsUtils::SetDate("Key", DateTime(2026, 3, 4, 23, 59));
    EXPECT_EQ(Store::GetString("Key"), "2026-03-04");
    // The key now holds 2026-03-04, which is no whole number, so the default 9 comes back.
    EXPECT_EQ(PlayerPrefsUtils::GetLong("Key", 9), 9);
    // The ISO form is read under a German locale too. Otherwise the locale sets the order, so
    // 3/4/2026 is 4 March in en_US.
    const std::pair<const char*, const char*> forms[] = {
        {"de_DE", "2026-03-04"}, {"en_US", "3/4/2026"}, {"de_DE", "04.03.2026"}, {"ko_KR", "2026. 3. 4."}};
    for (const auto& [locale, text] : forms) {
        Locale::Override(locale);
        EXPECT_EQ(PlayerPrefsUtils::ParseDate(text), DateTime(2026, 3, 4)) << text;
    }
}

TEST(PlayerPrefsUtils, ReadsLenientlyAndNeverWritesADefault) {
    Store::SetInt("Flag", 2);
    EXPECT_TRUE(PlayerPrefsUtils::GetBool("Flag", false));
    EXPECT_TRUE(PlayerPrefsUtils::GetBool("Missing", true));
    EXPECT_FALSE(Store::HasKey("Missing"));
    const std::pair<const char*, std::int64_t> longs[] = {{" -42 ", -42}, {"+42", 42}, {"4x", 7}, {"", 7}};
    for (const auto& [text, expected] : longs) {
        Store::SetString("Long", text);
        EXPECT_EQ(PlayerPrefsUtils::GetLong("Long", 7), expected) << text;
    }
    Store::SetString("Date", "");
    EXPECT_EQ(PlayerPrefsUtils::GetDateTime("Date", DateTime(2020, 1, 2)), DateTime(2020, 1, 2));
}

TEST(PlayerPrefsValue, FirstAssignmentAlwaysReachesTheStore) {
    int writes = 0;
    const auto write = [&](std::string_view key, int value) {
        ++writes;
        Store::SetInt(key, value);
    };
    Store::SetInt("Held", 4);
    // No read has filled this cache, so assigning 4 is written even though the store already holds
    // 4. The constructor below that starts with a value fills the cache, and there the same
    // assignment writes nothing.
    PlayerPrefsValue<int> unread("Held", Store::GetInt, write, 0);
    unread._pValue(4);
    EXPECT_EQ(writes, 1);
    PlayerPrefsValue<int> cached(4, "Held", Store::GetInt, write, 0);
    cached._pValue(4);
    EXPECT_EQ(writes, 1);
    cached._pValue(5);
    EXPECT_EQ(Store::GetInt("Held", 0), 5);
    EXPECT_EQ(unread._pValue(), 4) << "a copy of the setting keeps its own cache";
}

} // namespace
