/*
 * Checks reading, lookup, merging and writing of JSON. Trees are compared through their dumped
 * text, which shows structure and order at once. Malformed input may throw, and the noise test
 * accepts that as long as the reader returns or throws a standard exception. The writing tests
 * share one global writer, so a BeginJson has to be matched by EndJson before other code can
 * write.
 */
#include "Helpers.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonUtils.h"
#include "foundation/json/JsonWriteExtensions.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Extensions;

TEST(JsonReading, FollowsTheGamesRules) {
    // An empty object turns into null as a member, but makes the whole result absent at the top or
    // inside a list. A null member becomes the text "Null", while a null list element is dropped.
    // A leading byte order mark is skipped.
    const std::pair<const char*, const char*> cases[] = {
        {"", "absent"},
        {"{}", "absent"},
        {"[1, {}]", "absent"},
        {R"({"a": {}})", R"({"a":null})"},
        {"\xEF\xBB\xBF[{\"a\": 1}]", R"([{"a":1}])"},
        {R"({"z": null, "b": [1, null, 2]})", R"({"z":"Null","b":[1,2]})"}};
    for (const auto& [text, expected] : cases) {
        const std::optional<Json> tree = LoadJson(text);
        EXPECT_EQ(tree ? tree->dump() : "absent", expected) << text;
    }
}

TEST(JsonReading, SurvivesNoiseAndDepth) {
    LogCapture log;
    EXPECT_FALSE(LoadJson("12"));
    EXPECT_THROW(LoadJson("{\"a\":"), std::runtime_error);
    // Nesting this deep must end in an exception, not in an exhausted stack.
    EXPECT_THROW(LoadJson(std::string(100000, '[') + std::string(100000, ']')), std::runtime_error);
    for (const std::string& text : NoiseOf("{}[]\"\":,1e-\\")) {
        ThrownBy([&] { LoadJson(text); });
    }
    EXPECT_TRUE(log.TookError("Unexpected Token when reading JSONData"));
}

TEST(JsonReading, LooksUpAndConverts) {
    const Json tree = *LoadJson(R"({"a": {"n": 1}, "long": 5000000000, "near": 2147483647.5, "far": 2147483648.0,
                                    "yes": " TRUE "})");
    EXPECT_EQ(*JsonAtPath(&tree, "a.n"), 1);
    EXPECT_EQ(JsonAtPath(&tree, "a/n/deeper"), nullptr);
    // 5000000000 does not fit an int, so the fallback is returned.
    EXPECT_EQ(TryGetInt(&tree, "long", -1), -1);
    int number = 0;
    // With conversion allowed the fraction is cut off, which brings 2147483647.5 back into range.
    // 2147483648 is one too many: the call fails and resets the output to 0.
    EXPECT_TRUE(TryGetIntChildValue(tree, "near", number, true));
    EXPECT_EQ(number, 2147483647);
    EXPECT_FALSE(TryGetIntChildValue(tree, "far", number, true));
    EXPECT_EQ(number, 0);
    bool flag = false;
    EXPECT_FALSE(TryGetBoolChildValue(tree, "yes", flag));
    EXPECT_TRUE(TryGetBoolChildValue(tree, "yes", flag, true) && flag);
}

TEST(JsonReading, MergesAndRemoves) {
    const Json a = *LoadJson(R"({"x": {"p": 1, "q": 2}, "gone": {"p": 1}})");
    const Json b = *LoadJson(R"({"y": [1, 2, 1], "x": {"q": 3}, "gone": {}})");
    Json merged = MergeJsonObjects(&a, &b);
    // The element is found by its address, not its value: the last 1 goes and the equal first one
    // stays.
    TryRemove(&merged["y"], &merged["y"][2]);
    // Shared objects merge member by member with the second tree winning, so q becomes 3 and p
    // survives. The empty "gone" was read as null and replaces the whole object.
    EXPECT_EQ(merged.dump(), R"({"x":{"p":1,"q":3},"gone":null,"y":[1,2]})");
    EXPECT_EQ(MergeJsonObjects(nullptr, nullptr).dump(), "{}");
}

TEST(JsonWriting, SharedWriterIsUsedByOneAtATime) {
    LogCapture log;
    JsonWriter& writer = *BeginJson();
    WriteValue(writer, "say", "\"hi\":");
    WriteList(writer, "list", std::vector{1, 2});
    // Inside an object a value needs a name first. The refused write leaves the text begun so far
    // usable.
    EXPECT_THROW(writer.Write(3), std::logic_error);
    const Json tree = {{"a", {1, "b"}}};
    // This needs the shared writer too, so it yields an empty text until EndJson has run.
    EXPECT_EQ(SafeToJson(&tree), "");
    EXPECT_TRUE(log.TookError("BeginJson: need to EndJson() first!"));
    EXPECT_EQ(EndJson(), R"({"say":"\"hi\":","list":[1,2]})");
    EXPECT_EQ(SafeToJson(&tree), tree.dump());
}

TEST(JsonWriting, ReportsFaultsAndPrintsForLogs) {
    std::string messages;
    const Json faulty = {{"a", nullptr}};
    EXPECT_EQ(SafeToJson(&faulty, [&](const std::string& message) { messages += message + ";"; }), "");
    EXPECT_EQ(messages, "Invalid JsonData;Failed to write json;");
    EXPECT_EQ(ToDebug(faulty, "T"), "T:\n        Object\n          None\n");
    EXPECT_EQ(JsonUtils::ToJsonString({{"n", 0.1f}, {"l", {1, "t"}}, {"o", Json::object()}}),
              R"({ "n": "0.1", "l": [ 1, t ], "o": {  } })");
}

} // namespace
