/*
 * Checks access to members by name and by data path, using one described type. Inspected offers a
 * list, a fixed array, a text, a link to another object and a computed property, and
 * ENGINE_DESCRIBE makes them reachable by name. Values travel in boxes, so the tests unbox them
 * with the exact type. Bad names are logged, while a bad index in a path throws.
 */
#include "Helpers.h"
#include "foundation/reflection/DataPathExtensions.h"
#include "foundation/reflection/ReflectionExtensions.h"

namespace {

using namespace Extensions;

class Inspected : public Record {
    ENGINE_TYPE(Inspected, Record)

public:
    int Count() const { return static_cast<int>(list.size()); }

    std::vector<int> list{1, 2};
    std::array<int, 2> pair{};
    std::string text = "kept";
    Ref<Inspected> next;
};

ENGINE_DESCRIBE(Inspected, type) {
    type.Field("list", &Inspected::list).Field("pair", &Inspected::pair).Field("text", &Inspected::text);
    type.Field("next", &Inspected::next).Property("count", &Inspected::Count);
}

TEST(Reflection, SetsListsWithoutLosingElements) {
    LogCapture log;
    Inspected target;
    // The value comes from the very list it is written to, so clearing the target before copying
    // would lose the elements.
    SetFieldOrProperty(target, "list", GetFieldOrProperty(target, "list"));
    EXPECT_EQ(target.list, (std::vector{1, 2}));
    SetFieldOrProperty(target, "pair", Box(target.list));
    EXPECT_EQ(target.pair, (std::array{1, 2}));
    // Lists and fixed arrays convert into each other, and the list grows from 2 to 3 elements.
    SetFieldOrProperty(target, "list", Box(std::array{7, 8, 9}));
    EXPECT_EQ(std::any_cast<int>(GetFieldOrProperty(target, "count")), 3);
    SetFieldOrProperty(target, "text", Box(target.list));
    EXPECT_TRUE(log.TookError("Member is not array/list!, Field=text, Target="));
    SetFieldOrProperty(target, "nothing", Box(1));
    EXPECT_TRUE(log.TookError(R"(Property "nothing" not found on )"));
    EXPECT_FALSE(HasFieldOrProperty(target, "text", &TypeOf<int>()));
    EXPECT_TRUE(Is(TypeOf<Inspected>(), &TypeOf<Record>()));
    // A type does not count as derived from itself.
    EXPECT_FALSE(Is(TypeOf<Record>(), &TypeOf<Record>()));
}

TEST(DataPath, ParsesAndShortens) {
    const DataPath path("a . b.2.c");
    // Blanks around names are dropped, and a bare number is read as an index.
    EXPECT_EQ(path._pFullPath(), "a.b[2].c");
    // Each decrement yields a path without its last part, leaving a.b, and adding a number appends
    // an index. The path itself is const and stays as it was.
    EXPECT_EQ((-- --path + 5)._pFullPath(), "a.b[5]");
    EXPECT_EQ(path.Subpath(1, -1)._pFullPath(), "b[2].c");
}

TEST(DataPath, WalksDataAndTypes) {
    Inspected root;
    const DataPath path("next.list[1]");
    // The link is still empty, so there is no value, but the type can be told from the
    // declarations alone.
    EXPECT_FALSE(DataPathExtensions::GetValue(path, root).has_value());
    EXPECT_EQ(DataPathExtensions::GetType(path, TypeOf<Inspected>()), &TypeOf<int>());
    // Linking the object to itself lets a path of 50000 steps end at the same list, where the 5
    // was written.
    root.next = &root;
    DataPathExtensions::SetValue(path, root, Box(5));
    DataPath deep;
    for (int i = 0; i < 50000; ++i) {
        deep.Add("next");
    }
    EXPECT_EQ(std::any_cast<int>(DataPathExtensions::GetValue(deep + "list" + 1, root)), 5);
    EXPECT_THROW(DataPathExtensions::GetValue(DataPath("list[-1]"), root), std::out_of_range);
    for (const std::string& text : NoiseOf(".[]-09 a")) {
        // Exceptions are accepted here; the check is that odd paths neither crash nor hang.
        ThrownBy([&] { DataPathExtensions::SetValue(--DataPath("list" + text), root, Box(1)); });
    }
}

} // namespace
