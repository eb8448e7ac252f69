/*
 * Checks the list helpers, the read-only list view and the enum parsers, mostly at their edges:
 * empty lists, absent items, negative counts and unknown names. Several tests change one list step
 * by step, so the order of their lines matters.
 */
#include "Helpers.h"
#include "foundation/GlobalDefines.h"
#include "foundation/collections/EnumUtils.h"
#include "foundation/collections/ListExtensions.h"
#include "foundation/collections/ReadOnlyListWrapper.h"

namespace {

using Numbers = std::vector<int>;
// HQ and ALIAS are both 1, SHOP is 2 and NULL_ is negative, which tests duplicates and ordering.
enum class eFlag { NULL_ = -1, NONE, HQ, SHOP, ALIAS = HQ };

TEST(Collections, SearchAndPickFallBackToDefaults) {
    Numbers list{4, 7, 4};
    EXPECT_EQ(CollectionExtensions::IndexOf(list, [](int n) { return n > 4; }), 1);
    EXPECT_EQ(CollectionExtensions::IndexOf(list, 9), -1);
    EXPECT_EQ(CollectionExtensions::FindAll(list, nullptr), list);
    // Each 4 in the argument removes one 4 and the absent 9 is ignored, leaving {7}. The pick
    // below then has one possible result and takes it out.
    CollectionExtensions::Remove(list, {4, 9, 4});
    EXPECT_EQ(CollectionExtensions::GetRandom(list, true), 7);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(CollectionExtensions::GetRandom(list) + CollectionExtensions::Last(list), 0);
    Extensions::Add(list, 1, 2);
    EXPECT_EQ(Extensions::StringJoin(CollectionExtensions::Push(list, 3), ", "), "1, 2, 3");
}

TEST(Collections, ShuffleMovesEveryElement) {
    for (int round = 0; round < 50; ++round) {
        Numbers list{0, 1, 2};
        Extensions::Shuffle(list);
        // These are the two orders of three items in which none keeps its place.
        EXPECT_TRUE(list == Numbers({1, 2, 0}) || list == Numbers({2, 0, 1}));
    }
}

TEST(Collections, SetCountTellsEachIndex) {
    std::string told;
    const auto tell = [&](char mark) { return [&told, mark](int index) { told += fmt::format("{}{}", mark, index); }; };
    Numbers list;
    for (const int count : {2, 0}) {
        CollectionExtensions::SetCount(list, count, 5, tell('a'), tell('A'), tell('r'), tell('R'));
    }
    // Growing reports indices upwards, shrinking downwards from the last, with the lower-case
    // callback before the upper-case one.
    EXPECT_EQ(told, "a0A0a1A1r1R1r0R0");
    EXPECT_THROW(CollectionExtensions::SetCount(list, -1, 0), std::out_of_range);
}

TEST(Collections, ReadOnlyViewFollowsItsGetter) {
    const Numbers first{1};
    const Numbers second{2, 3};
    const Numbers* current = &first;
    ReadOnlyListWrapper<int> view([&] { return current; });
    EXPECT_EQ(view.Count(), 1);
    // The view asks its getter on each use, so it now reads the second list.
    current = &second;
    EXPECT_EQ(view.IndexOf(3), 1);
    EXPECT_EQ(ThrownBy([&] { view.Add(4); }), "Cannot add item in readonly list");
}

TEST(EnumUtils, ListsAndParsesValues) {
    EXPECT_EQ(EnumUtils::CreateValueArray<eFlag>({eFlag::SHOP}), (std::vector{eFlag::NONE, eFlag::HQ, eFlag::NULL_}));
    eFlag parsed{};
    EXPECT_TRUE(EnumUtils::ToEnum("HQ, SHOP", parsed));
    // The names combine as 1 and 2 to 3, a value without a name of its own.
    EXPECT_EQ(static_cast<int>(parsed), 3);
    EXPECT_FALSE(EnumUtils::ToEnum("hq", parsed));
    EXPECT_EQ(GlobalDefines::ParseEnum<eFlag>("hq"), eFlag::HQ);
    EXPECT_EQ(GlobalDefines::ParseEnum<eFlag>("nowhere"), eFlag::NONE);
    EXPECT_EQ(EnumUtils::FromStringMap<eFlag>(eFlag::NULL_, false).Lookup("Shop"), eFlag::SHOP);
}

} // namespace
