/*
 * Checks how JSON files become templates, records and scenes, and how faults in them are reported.
 * The types declared first describe their fields by name, which lets the loader fill them and
 * resolve references; AddKennel then supplies a small template that uses most of these features.
 * Tests load it, override parts of it and copy it, and look at the live objects that result.
 */
#include "support/TestKit.h"

#include "engine/resources/ContentFolder.h"
#include "engine/resources/SceneBundle.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/Binding.h"
#include "engine/scene/SceneTree.h"

namespace {

// The values leave a gap between 0 and 5, so a number such as 3 has no name, and NULL_ goes by the
// name "NULL" in files.
enum class eMood { NULL_ = -1, CALM, CROSS = 5 };

/// A nested value that holds a reference.
struct Lead {
    ENGINE_STRUCT(Lead)

    Ref<Transform> to;
};

ENGINE_DESCRIBE(Lead, type) {
    type.Field("to", &Lead::to);
}

/// A record that can refer to its own kind.
class Breed : public Record {
    ENGINE_TYPE(Breed, Record)

public:
    Ref<Breed> rival;
};

ENGINE_DESCRIBE(Breed, type) {
    type.Field("rival", &Breed::rival);
}

/// A component with one field of each sort.
class Dog : public Component {
    ENGINE_TYPE(Dog, Component)

public:
    void Feed(int amount) { food += amount; }

    int food = 1;
    eMood mood = eMood::CALM;
    Ref<Breed> breed;
    Ref<SceneObject> toy;
    std::vector<Lead> leads;
    Binding onBark;
};

// The names given here are the ones JSON uses; a field or method left out is unknown to the
// loader, which the fault cases below rely on.
ENGINE_DESCRIBE(Dog, type) {
    type.Field("food", &Dog::food)
        .Field("mood", &Dog::mood)
        .Field("breed", &Dog::breed)
        .Field("toy", &Dog::toy)
        .Field("leads", &Dog::leads)
        .Field("onBark", &Dog::onBark)
        .Method("Feed", &Dog::Feed);
}

void AddKennel() {
    AddContent("templates/Ball.json", "{}");
    // Rex refers to its sibling Post by a path from the template's root and to its own Dog by
    // going up and down again, so a copy has two inner references to remap. The toy points to
    // another template, outside the tree.
    AddContent("templates/Kennel.json", R"json({"position": [1, 0, 0], "children": [
        {"name": "Rex", "components": {"Dog": {"food": 2, "toy": "@Ball", "leads": [{"to": "/Post"}],
                                               "onBark": "../Rex/Dog.Feed(10)"}}},
        {"name": "Post", "active": false}]})json");
}

TEST(ContentFiles, AreReadWholeOrByTheirStart) {
    // The zero byte near the start would end a C string early, and the different last byte shows
    // that a long file is read to its end.
    std::string bytes(70000, 'a');
    bytes[3] = '\0';
    bytes.back() = 'z';
    AddContent("data/Bytes.bin", bytes);
    const std::filesystem::path file = *ContentFolder::Find("data", "Bytes", {".bin"});

    EXPECT_EQ(ContentFolder::ReadBytes(file), bytes);
    EXPECT_EQ(ContentFolder::ReadStart(file, 5), bytes.substr(0, 5));
    // Asking for more bytes than the file has gives the whole file and no failure.
    EXPECT_EQ(ContentFolder::ReadStart(file, 80000), bytes);
    AddContent("data/Empty.bin", "");
    EXPECT_EQ(ContentFolder::ReadBytes(*ContentFolder::Find("data", "Empty", {".bin"})), "");
    EXPECT_THROW(ContentFolder::ReadBytes(TestFolder() / "absent.bin"), ContentError);
}

TEST(Enums, HaveTheirNamesAndValues) {
    EXPECT_EQ(EnumValues<eMood>(), (std::vector{eMood::NULL_, eMood::CALM, eMood::CROSS}));
    EXPECT_EQ(EnumName(eMood::NULL_), "NULL");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(static_cast<eMood>(3)), "3");
    // The second argument lets the case differ; without it "cross" does not match CROSS.
    EXPECT_EQ(EnumFromName<eMood>("cross", true), eMood::CROSS);
    EXPECT_EQ(EnumFromName<eMood>("cross"), std::nullopt);
}

TEST(Templates, OverridesAndEditsApplyOverAUsedTemplate) {
    AddKennel();
    const Ref<SceneObject> yard = MakeObject(R"({"children": [
        {"use": "Kennel", "layer": "Enemy", "set": {"Rex/Dog.mood": "CROSS"},
         "children": [{"edit": "**/Post", "position": [0, 2, 0]}]}]})");
    const Ref<Dog> dog = yard->GetComponentInChildren<Dog>();
    EXPECT_EQ(dog->food, 2);
    EXPECT_EQ(dog->mood, eMood::CROSS);
    EXPECT_EQ(dog->Owner().Layer(), Layers::Find("Enemy"));
    // The template puts the kennel at x = 1 and the edit moves Post to y = 2 within it, which
    // gives the world position (1, 2, 0).
    EXPECT_TRUE(IsNear(dog->leads.at(0).to->Position(), {1, 2, 0}));
}

TEST(Copies, RemapInnerReferencesKeepOuterOnesAndTakeLiveValues) {
    AddKennel();
    const Ref<SceneObject> first = Instantiate(*Resources::LoadTemplate("Kennel"));
    const Ref<Dog> original = first->GetComponentInChildren<Dog>();
    // The change is made on the live object after loading, so the copy must take 7 from it and not
    // 2 from the template.
    original->food = 7;

    const Ref<SceneObject> second = Instantiate(*first);
    const Ref<Dog> copy = second->GetComponentInChildren<Dog>();
    // The binding adds 10 to the copy's 7, giving 17. Had it kept its old target, the first dog
    // would have been fed and the copy would stay at 7.
    copy->onBark.Invoke();
    EXPECT_EQ(second->Name(), "Kennel(Clone)(Clone)");
    EXPECT_EQ(copy->food, 17);
    EXPECT_EQ(original->food, 7);
    EXPECT_EQ(copy->toy, Resources::LoadTemplate("Ball"));
    EXPECT_EQ(&copy->leads.at(0).to->Owner(), second->Find("Post"));
    EXPECT_FALSE(second->Find("Post")->IsActiveSelf());
}

TEST(Records, AreSharedSortedAndMayReferInCircles) {
    // Pug is added first but Collie comes first in the result, which shows the sorting. Each names
    // the other as rival, so loading one needs a reference to the other before it is complete.
    AddContent("records/Breeds/Pug.json", R"({"type": "Breed", "rival": "Breeds/Collie"})");
    AddContent("records/Breeds/Collie.json", R"({"type": "Breed", "rival": "Breeds/Pug"})");
    const std::vector<Ref<Breed>> breeds = Resources::LoadAll<Breed>("Breeds/");
    ASSERT_EQ(breeds.size(), 2u);
    EXPECT_EQ(breeds[0]->Name(), "Collie");
    EXPECT_EQ(breeds[0]->rival, breeds[1]);
    EXPECT_EQ(breeds[1]->rival, breeds[0]);
    EXPECT_FALSE(Resources::Load<Breed>("Breeds/Wolf"));
    // The path would lead to an existing file, but a name that climbs out of its folder is not
    // accepted.
    EXPECT_FALSE(Resources::Load<Breed>("../records/Breeds/Pug"));
}

TEST(Templates, AFaultNamesItsFileAndPlace) {
    // A fault's place in this list is also its file's number, so the entry that uses "Fault7" must
    // stay at index 7 to refer to itself.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {R"({"components": {"Dog": {"food": 1.5}}})", "Dog > food: expected a whole number"},
        {R"({"components": {"Dog": {"legs": 4}}})", "Dog has no field \"legs\""},
        {R"({"components": {"Dog": {"mood": "SAD"}}})", "is none of NULL, CALM, CROSS"},
        {R"({"components": {"Dog": {"breed": "Wolf"}}})", "there is no Breed \"Wolf\""},
        {R"({"components": {"Dog": {"onBark": "Dog.Sit"}}})", "Dog has no method \"Sit\""},
        {R"({"children": [{"name": "Tom", "components": {"Cat": {}}}]})", "children[Tom] > components > Cat"},
        {R"({"components": {"Dog": {"toy": "Bone"}}})", "there is no object \"Bone\""},
        {R"({"use": "Fault7"})", "uses itself"},
        {R"({"name": )", "parse error"},
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        LogCapture log;
        const std::string name = fmt::format("Fault{}", i);
        AddContent("templates/" + name + ".json", faults[i].first);
        EXPECT_FALSE(Resources::LoadTemplate(name));
        EXPECT_TRUE(log.Has(faults[i].second)) << faults[i].second;
        EXPECT_TRUE(log.TookError(name + ".json"));
    }
}

TEST(Scenes, LoadFromABundleWhileItExists) {
    EXPECT_EQ(SceneBundle::FromBytes("[1, 2"), nullptr);
    std::shared_ptr<SceneBundle> bundle =
        SceneBundle::FromBytes(R"({"scenes": {"Park": {"objects": [{"name": "Tree"}]}}})");
    // Park has no scene file here, only the entry in the bundle, which is found without being
    // passed to Load.
    EXPECT_TRUE(Scenes::Load("Park", eLoadMode::ADDITIVE));
    EXPECT_TRUE(SceneTree::Find("Tree"));
    // This gives up the test's reference to the bundle; Scenes must not keep another, or Park
    // would still exist.
    bundle.reset();
    EXPECT_FALSE(Scenes::Exists("Park"));
}

} // namespace
