/*
 * Creates the Examples component while Java calls are captured, and checks the names and JSON
 * fields of the analytics events it sends.
 */
#include "devtools/rigs/Examples.h"

#include "services/ServicesTestKit.h"

#include <nlohmann/json.hpp>

namespace {

TEST(AnalyticsExamples, SendsOneEventOfEachKind) {
    PublisherStandIn::Install();
    const JavaCalls calls("logEvent");
    MakeComponent<Examples>();

    std::map<std::string, Json> events;
    for (std::size_t i = 0; i < calls.All().size(); ++i) {
        events[calls.Texts(1)[i]] = Json::parse(calls.Texts(2)[i]);
    }
    EXPECT_EQ(calls.All().size(), 19u);
    // The map merges equal names, so 19 entries from 19 calls mean that no name repeats.
    EXPECT_EQ(events.size(), 19u);
    EXPECT_EQ(events["missionFailed"]["missionRunDistance"], 1000);
    // at() throws for a missing key, so the null must really be sent.
    EXPECT_TRUE(events["missionFailed"].at("userLevel").is_null());
    EXPECT_EQ(events["missionRevive"]["reviveCost"], 1);
}

} // namespace
