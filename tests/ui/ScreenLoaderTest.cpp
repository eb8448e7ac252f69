/*
 * Drives a loader over a list of template references and checks when each template is read, what
 * the finished screen is like and how a bad reference is reported. The fixture first makes an
 * interface root emptied of screens, then registers two templates for the tests to name. The
 * loading tests step frames and look at the facade and at the loaded resources between them. The
 * failure tests read the log, and the last one also reads the problem with which the application
 * is asked to quit.
 */
#include "ui/screens/ScreenLoader.h"
#include "ui/ScreenKit.h"

#include "engine/app/Application.h"

namespace {

/// Two kinds of screen, since the facade keeps one screen of a kind.
class EarlyScreen : public ScreenBase {
    ENGINE_TYPE(EarlyScreen, ScreenBase)
};
ENGINE_DESCRIBE(EarlyScreen, type) {}

class LateScreen : public ScreenBase {
    ENGINE_TYPE(LateScreen, ScreenBase)
};
ENGINE_DESCRIBE(LateScreen, type) {}

// Asks about the template alone. A path counts as read only once something has loaded it, not when
// AddContent registers it.
bool IsTemplateRead(std::string_view path) {
    return Resources::IsLoaded(SceneObject::StaticType(), path);
}

class ScreenLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        AddContent("templates/Test/Early.json", R"({"use": "UI/Screen", "components": {"EarlyScreen": {}}})");
        AddContent("templates/Test/Late.json", R"({"use": "UI/Screen",
            "components": {"LateScreen": {"_screenDepth": 42}},
            "children": [{"name": "Panel", "children": [{"name": "Title"}]}]})");
    }

    // A member initialiser runs before SetUp, so the root is already there and empty when the
    // templates are added.
    ScreenFacade& facade = MakeScreenFacade();
};

TEST_F(ScreenLoaderTest, ReadsATemplateOnlyWhenItMakesItsScreen) {
    const auto loader = MakeComponent<ScreenLoader>(R"({"dontDestroyOnLoad": false,
        "screensToLoad": ["@Test/Early", "@Test/Late"]})");
    EXPECT_FALSE(IsTemplateRead("Test/Early"));
    EXPECT_FALSE(IsTemplateRead("Test/Late"));

    // Stopping as soon as the first screen exists is what gives the next check its meaning: a few
    // frames later the second template would have been read too.
    ASSERT_TRUE(RunUntil([&] { return facade.FindScreen("Early") != nullptr; }, 0.1));
    EXPECT_FALSE(IsTemplateRead("Test/Late"));
    ASSERT_TRUE(RunUntil([&] { return loader->_pIsFinished(); }, 0.1));

    // The screen made late is the one its template describes, put away like any other.
    const Ref<ScreenBase> late = facade.FindScreen("Late");
    // An assertion rather than an expectation, because the lines below dereference the screen.
    ASSERT_TRUE(late);
    EXPECT_EQ(facade.GetScreenInstance<LateScreen>(), late);
    EXPECT_EQ(late->_pDepth(), 42);
    EXPECT_TRUE(late->Owner().Find("Panel/Title"));
    EXPECT_FALSE(late->Owner().IsActiveSelf());
    EXPECT_EQ(late->Owner().Parent(), facade.Owner().Find("MainCanvas"));
}

TEST_F(ScreenLoaderTest, RefusesWhereItIsWrittenAReferenceToNoTemplate) {
    // Each fault is put second, after a valid reference, so the message has to give index 1. In
    // the object form the message must also name the field.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {R"("@Test/Nothing")", R"(screensToLoad[1]: there is no object "@Test/Nothing")"},
        {R"({"screenBase": "Test/Early"})", R"(screensToLoad[1] > screenBase: there is no object "Test/Early")"},
        {R"({"screenBase": ""})", R"(screensToLoad[1] > screenBase: there is no object "")"},
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        LogCapture log;
        const std::string name = fmt::format("Loader{}", i);
        // Doubled braces come out of the formatting as single ones, and the lone pair takes the
        // fault. The first pass gives the list ["@Test/Early", "@Test/Nothing"]. A new name for
        // each pass keeps the templates apart.
        AddContent("templates/Test/" + name + ".json",
                   fmt::format(R"({{"components": {{"ScreenLoader": {{"screensToLoad": ["@Test/Early", {}]}}}}}})",
                               faults[i].first));
        EXPECT_FALSE(Resources::LoadTemplate("Test/" + name));
        EXPECT_TRUE(log.Has(faults[i].second)) << faults[i].second;
        EXPECT_TRUE(log.TookError(name + ".json"));
    }
}

TEST_F(ScreenLoaderTest, EndsTheGameOverATemplateWithoutAScreenOrThatCannotBeRead) {
    // The first template is sound JSON that has no screen component. The second breaks off inside
    // a key, so it cannot be parsed.
    AddContent("templates/Test/Plain.json", R"({"name": "Plain"})");
    AddContent("templates/Test/Cut.json", R"({"use": "UI/Screen", "compo)");
    for (const auto& [path, why] :
         {std::pair{"Test/Plain", "has no screen"}, std::pair{"Test/Cut", "cannot be read"}}) {
        const ScreenLoaderInfo info{.screenBase = path};
        LogCapture log;
        EXPECT_FALSE(info.LoadTemplate());
        const std::string problem = fmt::format("The game cannot start, for the screen template {} {}", path, why);
        EXPECT_TRUE(log.TookError(problem)) << path;
        // The file's own fault is told by the loading.
        log.TookError(fmt::format("{}.json", path));
        // The second pass expects the text about Test/Cut, so a later problem has to replace the
        // one kept from the first pass.
        EXPECT_EQ(Application::QuitProblem(), problem);
        EXPECT_TRUE(Application::IsQuitRequested());
    }
}

} // namespace
