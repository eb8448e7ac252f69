/*
 * Checks how .glb models become scene objects and meshes, loading files of the content folder
 * through the same calls a game uses. The tests go from one loaded model to what hangs on it: its
 * axes and normals, its vertex streams, the bones and meshes that copies share or own, and the
 * error logged for a file that cannot be read.
 */
#include "engine/render/model/Model.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/ContentFolder.h"
#include "support/TestKit.h"

namespace {

// Find's result is dereferenced unchecked, so the model named has to exist in the content folder.
std::string BytesOf(std::string_view model) {
    return ContentFolder::ReadBytes(*ContentFolder::Find("models", model, {".glb"}));
}

} // namespace

TEST(Model, ArrivesInTheEnginesAxes) {
    const Ref<SceneObject> gun = MakeObject(R"({"model": "Weapons/Rifle1"})");
    EXPECT_GT(gun->Find("Muzzle")->GetTransform().Position().z, 0.2f);

    // Normals that follow from the winding agree with the file's own.
    const Mesh& mesh = *gun->GetComponent<MeshRenderer>()->SharedMesh();
    // A copy is rebuilt because the mesh is shared through the resources; recalculating in place
    // would change what the comparison reads.
    Mesh rebuilt(mesh);
    rebuilt.RecalculateNormals();
    float agreement = 0;
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        agreement += glm::dot(mesh.Data().normals[i], rebuilt.Data().normals[i]);
    }
    // A dot product of unit normals is 1 when they agree and -1 when they are opposite, so a mesh
    // wound the wrong way round would average below zero.
    EXPECT_GT(agreement / mesh.VertexCount(), 0.8f);
}

TEST(Model, KeepsTextureCoordinatesOnlyWhenTheFileHasThem) {
    struct Case {
        std::string model;
        bool hasUvs;
    };
    for (const Case& test : {Case{"Props/Barrel", false}, Case{"Harbour/Facade1", true}, Case{"PickUps/Token", true}}) {
        const Ref<Model> model = Resources::Load<Model>(test.model);
        ASSERT_TRUE(model) << test.model;
        const Mesh& mesh = *model->Meshes().front();
        EXPECT_GT(mesh.VertexCount(), 0) << test.model;
        EXPECT_EQ(mesh.Data().uvs.size(), test.hasUvs ? mesh.Data().positions.size() : 0) << test.model;
        EXPECT_EQ(mesh.Data().colors.size(), mesh.Data().positions.size()) << test.model;
    }
}

TEST(Model, ACopyHasItsOwnBonesAndSharesTheMesh) {
    const Ref<SceneObject> original = MakeObject(R"({"model": "Heroines/Zarvel", "layer": 21})");
    const Ref<SceneObject> copy = Instantiate(*original);
    const Ref<SkinnedMeshRenderer> face = copy->Find("**/Face")->GetComponent<SkinnedMeshRenderer>();

    EXPECT_EQ(face->SharedMesh(), original->Find("**/Face")->GetComponent<MeshRenderer>()->SharedMesh());
    EXPECT_EQ(face->BlendShapeCount(), 2);
    EXPECT_EQ(face->Owner().Layer(), 21);
    // Moving the hips of the copy alone by 50 must carry its face along, which shows that the
    // copy's mesh follows its own bones.
    copy->Find("**/Hips")->GetTransform().Move({50, 0, 0});
    EXPECT_TRUE(face->WorldBounds().Contains({50, 1.65f, 0.08f}));
}

TEST(Model, AnOwnMeshLeavesTheSharedOneAlone) {
    const Ref<MeshRenderer> renderer = MakeComponent<MeshRenderer>(R"({"mesh": "PickUps/Coin"})");
    const Ref<Mesh> shared = renderer->SharedMesh();
    renderer->OwnMesh().Edit().positions.front().x = 40;

    EXPECT_NEAR(renderer->WorldBounds().Max().x, 40, 1e-3f);
    EXPECT_LT(shared->GetBounds().Max().x, 1);
}

TEST(Model, DamagedFilesAreNamed) {
    const std::string sound = BytesOf("Weapons/Pistol1");
    std::string overlong = sound;
    // The text searched for is 8 characters long and 9 are replaced, so the first digit of the
    // count becomes 9, as 24 becomes 94, while the file keeps its length.
    overlong.replace(overlong.find("\"count\":"), 9, "\"count\":9");
    const std::map<std::string, std::string> files{
        {"Empty", ""}, {"Text", "no model"}, {"Cut", sound.substr(0, sound.size() / 2)}, {"Overlong", overlong}};
    for (const auto& [name, bytes] : files) {
        AddContent("models/" + name + ".glb", bytes);
        LogCapture log;
        EXPECT_FALSE(Resources::Load<Model>(name)) << name;
        EXPECT_TRUE(log.TookError(name + ".glb"));
    }
}
