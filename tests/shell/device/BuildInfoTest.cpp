#include "engine/render/Display.h"
#include "shell/device/AppVersionFacade.h"
#include "shell/device/CrenthBuildInfo.h"
#include "support/TestKit.h"

namespace {

TEST(CrenthBuildInfo, ReadsTheFirstLineOfAKeyAndFallsBackOnDefaults) {
    CrenthBuildInfo::Initialize("A=1\r\nB=\nB=2\nC\nURL=a=b\nWIDTH=wide\nSPLIT_APK= TRUE \nDEFINES=FOO BAR_7 BAZ");
    for (const auto& [key, value] : {std::pair("A", "1"), {"a", "-"}, {"B", "-"}, {"C", "-"}, {"URL", "a"}}) {
        EXPECT_EQ(CrenthBuildInfo::GetVar(key, "-"), value) << key;
    }
    EXPECT_EQ(CrenthBuildInfo::GetDefine("BAR_", "-"), "7");
    EXPECT_EQ(CrenthBuildInfo::_pWidth(), Display::Width());
    EXPECT_TRUE(CrenthBuildInfo::_pSplitApk());
}

TEST(AppVersionFacade, NeedsTwoToFourNumbers) {
    EXPECT_GE(AppVersionFacade::_pAppVersion().major, 1);
    for (const char* version : {"", "7", "1.-2", "1.x", "1.2.3.4.5"}) {
        CrenthBuildInfo::Initialize(std::string("BUNDLE_VERSION=") + version);
        EXPECT_THROW(AppVersionFacade::_pAppVersion(), std::invalid_argument) << version;
    }
}

} // namespace
