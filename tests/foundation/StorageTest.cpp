#include "engine/device/Locale.h"
#include "foundation/storage/PlayerPrefsUtils.h"
#include "foundation/storage/PlayerPrefsValue.h"
#include "support/TestKit.h"

namespace {

TEST(PlayerPrefsValue, CachesAndWritesOnlyChanges) {
    int nextDefault = 7;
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
    EXPECT_EQ(PlayerPrefsUtils::GetLong("Key", 9), 9);
    const std::pair<const char*, const char*> forms[] = {
        {"de_DE", "2026-03-04"}, {"en_US", "3/4/2026"}, {"de_DE", "04.03.2026"}, {"ko_KR", "2026. 3. 4."}};
    for (const auto& [locale, text] : forms) {
        Locale::Override(locale);
        EXPECT_EQ(PlayerPrefsUtils::ParseDate(text), DateTime(2026, 3, 4)) << text;
    }
}

} // namespace
