/*
 * Registers a class with the Java bridge whose "Create" hands out an object that answers the
 * game's calls. Plain questions are answered by return value, while requests are answered by a
 * message to the receiver object.
 */
#include "desktop/stand_ins/AndroidStandIn.h"

#include "engine/Engine.h"
#include "engine/device/JavaBridge.h"

namespace {

constexpr const char* CLASS_NAME = "com.brasko.androidfacade.AndroidFacade";
/// The scene object that takes the answers.
constexpr const char* RECEIVER = "AndroidFacade";
constexpr int GRANTED = 0;

// Builds one text of records, parted by "#", with the header first. Request 7 for A and B gives
// "request=7;permissionCount=2#permission=A;result=0#permission=B;result=0". The request's number
// goes back unchanged, so the answer can be matched to it.
void GrantPermissions(int requestId, const std::vector<std::string>& permissions) {
    std::string records = fmt::format("request={};permissionCount={}", requestId, permissions.size());
    for (const std::string& permission : permissions) {
        records += fmt::format("#permission={};result={}", permission, GRANTED);
    }
    JavaBridge::SendMessage(RECEIVER, "OnRequestPermissionResult", records);
}

// Shared by the three settings requests, since the page asked for makes no difference to the
// answer.
void DeclineSettingsApp(const std::string& /*page*/) {
    JavaBridge::SendMessage(RECEIVER, "OnRequestSettingsAppResult", "wasLaunched=false;resultCode=-1");
}

JavaObject Create(const JavaObject& /*activity*/) {
    return JavaObject(CLASS_NAME)
        .Define("GetIntentDataString", [] { return std::string(); })
        .Define("CheckPermission", [](const std::string& /*permission*/) { return GRANTED; })
        .Define("CheckRequestPermissions", &GrantPermissions)
        .Define("RequestSettingsApp", &DeclineSettingsApp)
        .Define("RequestSettingsApp_ApplicationDetails", &DeclineSettingsApp)
        .Define("RequestSettingsApp_AppNotification", &DeclineSettingsApp)
        .Define("AreNotificationsEnabled", [] { return true; });
}

} // namespace

void AndroidStandIn::Install() {
    JavaBridge::DefineClass(CLASS_NAME).Define("Create", &Create);
}
