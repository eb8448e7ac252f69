#include "engine/device/Settings.h"
#include "shell/download/DownloadRequest.h"
#include "shell/forms/FormDataEncryption.h"
#include "support/TestKit.h"

namespace {

using Form = std::vector<FormDataEntry>;

TEST(BasicEncryption, WritesTheAgreedFormat) {
    AddContent("settings/Scrambler.json", R"({"keyDefault": "abcdefghijklmnop", "offset": 1})");
    // 'B' + 0 + 1 and 'A' + 1 + 1 are both 0043; with fillers 00?430?043.
    std::string scrambled = BasicEncryption::EncryptImmediateFast("AB");
    scrambled[3] = scrambled[7] = '?';
    EXPECT_EQ(scrambled, "dea?ade?aa");
}

TEST(BasicEncryption, BothWaysUnscrambleWhatEitherScrambled) {
    EXPECT_TRUE(BasicEncryption::IsEncryptionKeyValid(Settings::GetString("Scrambler.keyDefault")));
    for (const std::string& text : {std::string(), std::string("x"), std::string("Grüße 😀"), std::string(450, 'z')}) {
        std::optional<std::string> result;
        const auto keep = [&](const std::string& answer) { result = answer; };
        BasicEncryption::Instance()->encrypt(text, keep);
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
        EXPECT_EQ(BasicEncryption::DecryptImmediateFast(*std::exchange(result, std::nullopt)), text);
        BasicEncryption::Instance()->decrypt(BasicEncryption::EncryptImmediateFast(text), keep);
        EXPECT_TRUE(RunUntil([&] { return result == text; }));
    }
}

TEST(BasicEncryption, MalformedTextFailsAndFreesTheScrambler) {
    LogCapture log;
    const std::string cut = BasicEncryption::EncryptImmediateFast("abc").substr(1);
    EXPECT_THROW(BasicEncryption::DecryptImmediateFast(cut), std::invalid_argument);
    std::string result = "pending";
    BasicEncryption::Instance()->decrypt(cut, [&](const std::string& answer) { result = answer; });
    BasicEncryption::Instance()->encrypt("busy", [](const std::string& answer) { EXPECT_EQ(answer, "busy"); });
    EXPECT_TRUE(log.TookError("Can not encrypt because busy!"));
    RunFrames(10);
    EXPECT_EQ(result, "");
    EXPECT_TRUE(log.TookError("not a scrambled form"));
    EXPECT_FALSE(BasicEncryption::Instance()->_pIsBusy());
}

TEST(FormDataEncryption, OverlappingRunsScrambleLongAndEmptyTexts) {
    const Form plain = {
        {"long", std::string(201, 'a'), true}, {"open", "1", false}, {"empty", "", true}, {"z", "9", true}};
    const std::array requests = {std::make_shared<DownloadRequest>(), std::make_shared<DownloadRequest>()};
    int completions = 0;
    for (const auto& request : requests) {
        request->formData = plain;
        FormDataEncryption run(request, [&](DownloadRequest&) { ++completions; });
    }
    EXPECT_EQ(completions, 1);
    RunSeconds(1);
    EXPECT_EQ(completions, 2);
    for (const auto& request : requests) {
        EXPECT_NE(request->formData[0].value, plain[0].value);
        FormDataEncryption::DecryptImmediate(request->formData);
        EXPECT_EQ(request->formData, plain);
    }
}

TEST(FormDataEncryption, PacksFlaggedFieldsIntoOne) {
    Form form = {{"a", "x&y=é (z)", true}, {"b", "2", false}, {"c", "3", true}};
    const Form expected = {form[1], form[0], form[2]};
    FormDataEncryption::EncryptImmediate(form, {}, "data");
    ASSERT_EQ(form.size(), 2u);
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(form[1].value), "a=x%26y%3d%c3%a9+(z)&c=3&");
    FormDataEncryption::DecryptImmediate(form, {}, "data");
    EXPECT_EQ(form, expected);
}

} // namespace
