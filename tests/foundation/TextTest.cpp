/*
 * Checks the text helpers against exact results: arithmetic from a string, records packed into
 * delimited text, edits to an XML tree, and names and sizes made readable. The serializer works
 * through callbacks, which supply the pairs to write or collect those that were read. Faulty
 * expressions must end in an exception whose message tells whether parsing or evaluation failed.
 */
#include "Helpers.h"
#include "foundation/Utils.h"
#include "foundation/text/SimpleDataSerializer.h"
#include "foundation/text/SimpleMathExpression.h"
#include "foundation/text/XmlUtils.h"

namespace {

using BraskoEngine::SimpleMathExpression;
using Text = SimpleDataSerializer::Text;

TEST(SimpleMathExpression, Evaluates) {
    // x is 3 throughout. Powers group from the right, so 2^3^2 is 2^9 = 512, and a leading minus
    // binds tighter than a power, so -x^2 is (-3)^2 = 9 while 0-x^2 is -9. Factors side by side
    // multiply: 1.2.5 reads as 1.2 times .5, which is 0.6. The bracket left open in cos(0 is
    // accepted.
    const std::pair<const char*, float> cases[] = {
        {"2+3*4", 14},   {"(2 +\t3)*4", 20}, {"2^3^2", 512},          {"8-3-2", 3}, {"8/4/2", 1},
        {"-2^2", 4},     {"-x^2", 9},        {"0-x^2", -9},           {"2--3", 5},  {"--x", 3},
        {"2x", 6},       {"x(x+1)", 12},     {"2sin(0)", 0},          {"cos(0", 1}, {"int(-2.7)", -2},
        {"1.2.5", 0.6f}, {"sign(0)", 1},     {"max(1,2)*min(3,4)", 6}};
    for (const auto& [text, expected] : cases) {
        EXPECT_FLOAT_EQ(SimpleMathExpression::EvaluateForX(text, 3), expected) << text;
    }
}

TEST(SimpleMathExpression, ReportsFaults) {
    const auto faultOf = [](const std::string& text) {
        return ThrownBy([&] { SimpleMathExpression(text).Evaluate(); });
    };
    // 2x and 1.2.3 fail here although EvaluateForX multiplies such neighbours: a plain Evaluate
    // accepts no implied product.
    for (const std::string text : {"2x", "+1", "()", "1)", "1.2.3"}) {
        EXPECT_EQ(faultOf(text), "Failed to parse expression: " + text);
    }
    // These get through parsing but leave the wrong number of values: 2+ is one short, and 1,2
    // ends with two results.
    for (const std::string text : {"", "2+", "1,2", "max(1)", "max(", "sin(1,2)"}) {
        EXPECT_EQ(faultOf(text), "Failed to evaluate expression: " + text);
    }
    EXPECT_EQ(faultOf("x2"), "Unhandled token: x2");
    EXPECT_EQ(faultOf("(1+2"), "Unhandled token: (");
    EXPECT_THROW(SimpleMathExpression("1%2"), std::runtime_error);
    EXPECT_EQ(ThrownBy([] { SimpleMathExpression::EvaluateForX("xy", 1); }), "Unexpected variable: y");
}

TEST(SimpleMathExpression, HandlerGetsArgumentsInSourceOrder) {
    const auto handler = [](const std::string&, auto& stack) {
        std::array<float, 2> arguments{};
        const bool isPopped = stack.PopValues(2, arguments);
        // With the arguments in source order f(1,2) gives 1 * 10 + 2 = 12; in reverse they would
        // give 21.
        stack.PushValues({arguments[0] * 10 + arguments[1]});
        return isPopped;
    };
    EXPECT_EQ(SimpleMathExpression("f(1,2)").Evaluate(handler), 12);
}

TEST(SimpleMathExpression, SurvivesNoiseAndDepth) {
    for (const std::string& text : NoiseOf("019.+-*/^%(),x_ ")) {
        ThrownBy([&] { SimpleMathExpression::EvaluateForX(text, 1); });
    }
    // Brackets this deep could exhaust the call stack if each level took a recursive call. The 500
    // digits below overflow a float and must come out as INFINITE.
    EXPECT_EQ(SimpleMathExpression(std::string(100000, '(') + "7" + std::string(100000, ')')).Evaluate(), 7);
    EXPECT_EQ(SimpleMathExpression(std::string(500, '9')).Evaluate(), Math::INFINITE);
}

TEST(SimpleDataSerializer, WritesRecords) {
    const std::vector<std::vector<std::pair<Text, Text>>> records{
        {{"a", "1"}, {std::nullopt, "2"}, {"b", std::nullopt}}, {}, {{"c", "3"}}};
    const auto write = [&](const SimpleDataSerializer& serializer) {
        return serializer.SerializeRecords(
            3, [&](int r) { return static_cast<int>(records[r].size()); },
            [&](int r, int p) { return records[r][p].first; }, [&](int r, int p) { return records[r][p].second; });
    };
    // A pair without a key is dropped, and an empty record keeps its place, hence the double #. An
    // absent value is written as the null text if there is one; otherwise its pair is dropped too.
    EXPECT_EQ(write(SimpleDataSerializer("null")), "a=1;b=null##c=3");
    EXPECT_EQ(write(SimpleDataSerializer()), "a=1##c=3");
}

TEST(SimpleDataSerializer, ReadsUpToAFaultyPiece) {
    std::string seen;
    const auto read = [&](std::string_view text) {
        SimpleDataSerializer("null").DeserializeRecords(
            text, nullptr, [&](int, int count) { seen += fmt::format("<{}>", count); },
            [&](int record, int pair, const std::string& key, const Text& value) {
                seen += fmt::format("{}{}{}:{} ", record, pair, key, value.value_or("absent"));
            });
    };
    // Pieces are delivered as they are read, so those before the fault have already reached the
    // callbacks. In k=v=w the value stops at the second =. The empty piece after c=; counts as a
    // pair, giving <2>, and then throws.
    EXPECT_THROW(read("k=v=w;b=null#c=;"), std::runtime_error);
    EXPECT_EQ(seen, "<2>00k:v 01b:absent <2>10c: ");
    for (const std::string& text : NoiseOf("a==;#")) {
        ThrownBy([&] { read(text); });
    }
}

TEST(SimpleDataSerializer, PairsOnlyFormTakesAnEmptyNullText) {
    const SimpleDataSerializer form('&', '=', "");
    EXPECT_EQ(form.SerializePairs(
                  2, [](int pair) { return Text(pair == 0 ? "a" : "b"); },
                  [](int pair) { return pair == 0 ? Text("1") : std::nullopt; }),
              "a=1&b=");
    std::string seen;
    form.DeserializeRecords(
        "a=1&b=", [&](int count) { seen += fmt::format("<{}>", count); }, nullptr,
        [&](int record, int, const std::string& key, const Text& value) {
            seen += fmt::format("{}{}:{} ", record, key, value.value_or("absent"));
        });
    EXPECT_EQ(seen, "<1>0a:1 0b:absent ");
    SimpleDataSerializer().DeserializePairs(
        "b=", nullptr, [&](int, const std::string&, const Text& value) { EXPECT_EQ(value, Text("")); });
}

TEST(XmlUtils, FindsSetsAddsAndRemoves) {
    pugi::xml_document document;
    document.load_string(R"(<r xmlns="urn:a">text<x><b/></x><x/></r>)");
    const pugi::xml_node root = document.first_child();
    EXPECT_STREQ(XmlUtils::FindXmlElement(root, "x\\b").name(), "b");
    EXPECT_FALSE(XmlUtils::FindXmlElement(root, "/x"));
    XmlUtils::RemoveXmlChild(root, "x");
    XmlUtils::SetXmlChild(root, "x", [](pugi::xml_node x) { x.append_attribute("set") = 1; });
    XmlUtils::SetXmlChild(root, "y", nullptr);
    XmlUtils::AddXmlChild(root, "x", nullptr);
    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    // Removal took the first x along with its b, and setting reused the other. The new y lies
    // outside urn:a and so carries an empty xmlns, while AddXmlChild appends an x even though one
    // exists.
    EXPECT_EQ(text.str(), R"(<r xmlns="urn:a">text<x set="1"/><y xmlns=""/><x/></r>)");
    const XmlUtils::Creator nothing = [](pugi::xml_node) { return pugi::xml_node(); };
    EXPECT_EQ(ThrownBy([&] { XmlUtils::AddXmlChild(root, nothing, nullptr); }), "Failed to create child element");
    EXPECT_EQ(Extensions::PrintFormatXML("<a>"), "&lt;a&gt;");
}

TEST(Utils, FormatsNamesAndSizes) {
    EXPECT_EQ(Utils::FormatLikeInspectorVariable("_maxHUDSpeed2_Up"), "Max HUDSpeed 2_Up");
    EXPECT_EQ(Utils::FormatLikeInspectorVariable("___"), "");
    EXPECT_EQ(Utils::MemSizeToString(-1536, "{:.1f}"), "-1.5 KB");
    EXPECT_EQ(Utils::MemSizeToString(5, "{:.0f}", 2), "5 B ");
    // TB is the largest unit, so 2^50 bytes come out as 1024 of them.
    EXPECT_EQ(Utils::MemSizeToString(1LL << 50, "{:.0f}"), "1024 TB");
}

} // namespace
