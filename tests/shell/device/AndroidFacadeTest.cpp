#include "shell/device/AndroidFacade.h"

#include "desktop/stand_ins/AndroidStandIn.h"
#include "engine/device/JavaBridge.h"
#include "shell/device/AndroidUtils.h"
#include "support/TestKit.h"

namespace {

/// A phone that has granted nothing, and whose answers the test gives.
class StrictPhone : public testing::Test {
protected:
    StrictPhone() {
        JavaObject native("native");
        native.Define("CheckPermission", [](const std::string&) { return -1; })
            .Define("CheckRequestPermissions", [this](int id, const AndroidFacade::Permissions&) { requestId = id; });
        JavaBridge::DefineClass("com.brasko.androidfacade.AndroidFacade").Define("Create", [native](const JavaObject&) {
            return native;
        });
        AndroidFacade::_pInstance();
    }

    void Ask(const AndroidFacade::DOnPrePermissionRequest& beforeRequest = {}) {
        AndroidFacade::DoPermissionFlow(AndroidFacade::Permissions{"CAMERA", "VIBRATE"}, beforeRequest,
                                        [this](int combined, Callback<> askAgain) {
                                            result = combined;
                                            retry = std::move(askAgain);
                                        });
    }

    void Answer(std::string_view first, std::string_view second) const {
        AndroidFacade::_pInstance()->OnRequestPermissionResult(fmt::format(
            "Request={};permissionCount=2#permission=a;result={}#permission=b;result={}", requestId, first, second));
    }

    int requestId = -1;
    int result = 1;
    Callback<> retry;
};

TEST_F(StrictPhone, ResultsCombineToTheFirmestDenialAndAnErrorIsNoGrant) {
    LogCapture log;
    const std::tuple<const char*, const char*, int> rows[] = {{"0", "0", 0},   {"0", "-1", -1}, {"-1", "-2", -2},
                                                              {"0", "-3", -3}, {"7", "0", -3},  {"0", "x", -3},
                                                              {"-3", "-1", -1}};
    for (const auto& [first, second, combined] : rows) {
        Ask();
        Answer(first, second);
        EXPECT_EQ(result, combined) << first << ", " << second;
        EXPECT_EQ(static_cast<bool>(retry), combined == AndroidFacade::PERMISSION_DENIED);
    }
    EXPECT_EQ(log.TookErrors("Cannot parse permission request result 'x'"), 1);
    Answer("0", "0");
    EXPECT_TRUE(log.TookError("Invalid permission request ID"));
}

TEST_F(StrictPhone, ARetryGoesThroughTheHookAgain) {
    std::vector<int> counts;
    Ask([&](int count, const Callback<>& doRequest) {
        counts.push_back(count);
        doRequest();
    });
    Answer("-1", "0");
    retry();
    Answer("0", "0");
    EXPECT_EQ(counts, (std::vector{0, 1}));
    EXPECT_EQ(result, AndroidFacade::PERMISSION_GRANTED);
}

TEST(AndroidStandIn, GrantsPermissionsAndAnswersOneSettingsRequestAtATime) {
    AndroidStandIn::Install();
    AndroidFacade::_pInstance();
    EXPECT_TRUE(AndroidFacade::IsPermissionGranted("CAMERA"));
    std::string answers;
    AndroidFacade::RequestSettingsApp_AppNotification("id", [&](bool) { answers += "first "; });
    AndroidFacade::RequestSettingsApp("page", [&](bool) { answers += "second "; });
    RunFrames(2);
    EXPECT_EQ(answers, "second first ");
}

TEST(AndroidUtils, ARefusedPhoneIdFallsBackOnAndroidsIdInTheNewBehaviour) {
    JavaBridge::CurrentActivity().Define("getContentResolver", [] { return JavaObject("resolver"); });
    JavaBridge::DefineClass("android.provider.Settings$Secure")
        .SetField("ANDROID_ID", "android_id")
        .Define("getString", [](const JavaObject&, const std::string&) { return std::string("abc"); });
    const std::string hashOfAndroidId = "900150983cd24fb0d6963f7d28e17f72";
    EXPECT_EQ(BraskoEngine::AndroidUtils::GetDeviceUniqueIdentifier_ReadPhoneState(false), hashOfAndroidId);
    EXPECT_NE(BraskoEngine::AndroidUtils::GetDeviceUniqueIdentifier_ReadPhoneState(true), hashOfAndroidId);
}

} // namespace
