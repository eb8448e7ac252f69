/*
 * Checks three places that keep log output: a buffer of limited size, a line store that raises
 * events, and a component that writes a text file. The first two are fed directly, while the last
 * also picks up what goes through Log until it is destroyed.
 */
#include "devtools/logging/DebugLogSerializer.h"
#include "devtools/logging/LogBuffer.h"
#include "devtools/logging/LogData.h"
#include "engine/device/Folders.h"
#include "support/TestKit.h"

namespace {

using Texts = std::vector<std::string>;

Texts Entries(const LogBuffer& buffer) {
    Texts texts;
    const auto addAs = [&](std::string type) {
        // The type is copied because the parameter of addAs is gone once it returns, while texts
        // outlives the calls.
        return [&texts, type](const std::string& text) { texts.push_back(type + text); };
    };
    buffer.ForEachEntry(addAs("M:"), addAs("W:"), addAs("E:"));
    return texts;
}

TEST(LogBuffer, KeepsTheNewestEntriesThatFit) {
    LogCapture log;
    LogBuffer buffer(LogBuffer::EBufferSize::TEST, false);
    buffer.Log("first one");
    buffer.LogWarning("second one");
    buffer.LogError("wraps à côté");
    EXPECT_EQ(Entries(buffer), (Texts{"W:second one", "E:wraps à côté"}));

    const std::string longest(28, 'x');
    buffer.Log(longest);
    buffer.Log(longest + "x");
    EXPECT_TRUE(log.TookError("[LogBuffer] message too long"));
    EXPECT_EQ(Entries(buffer), Texts{"M:" + longest});
    // One entry made room for the third message and two for the longest; the refused one of 29
    // characters is not counted.
    EXPECT_EQ(buffer._pDropCount(), 3);

    buffer.DumpToOstraLog("> ", true);
    EXPECT_TRUE(log.Has("> " + longest));
    EXPECT_EQ(Entries(buffer), Texts());
}

TEST(LogData, ReportsTheOldestLineRemovedBeforeReusingIt) {
    LogData data(2, 4);
    Texts events;
    data._pOnLineAdded.Subscribe([&](const LogData::ILine& line) { events.push_back("+" + line._pPartMessage()); });
    data._pOnLineRemoved.Subscribe([&](const LogData::ILine& line) { events.push_back("-" + line._pFullMessage()); });
    data._pLineFilter([](const std::string& message, const std::string&, eLogLevel) { return message != "noise"; });
    for (const char* message : {"first", "two", "noise", "third"}) {
        data.OnLog(message, "", eLogLevel::INFO);
    }
    data.Reset();
    // With room for two lines, "third" pushes out "first", whose removal is reported beforehand
    // with its full text still there. Added lines show their four-character part, "noise" leaves
    // no trace, and Reset removes the rest from the oldest on.
    EXPECT_EQ(events, (Texts{"+firs", "+two", "-first", "+thir", "-two", "-third"}));
    EXPECT_EQ(data._pLastLine(), nullptr);
}

TEST(DebugLogSerializer, WritesARecordForEachLineUntilItIsDestroyed) {
    Folders::SetPersistent(TestFolder());
    const Ref<DebugLogSerializer> serializer = MakeComponent<DebugLogSerializer>();
    Log::Info("plain");
    serializer->OnLog("thrown", "A\nB\nC", eLogLevel::EXCEPTION);
    DestroyNow(serializer);
    Log::Info("too late");

    // Binary mode leaves the line endings as written, so the comparison is exact on every
    // platform. Of the three-line trace only B is expected.
    std::ifstream file(TestFolder() / "OstraLog.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
              "plain\r\n\r\nthrown\r\nB\r\n\r\nException detected! Flushing log file!\r\n\r\n"
              "External Message Handler destroyed [OnDestroy]\r\n\r\n");
}

} // namespace
