#include "engine/render/pipeline/CameraView.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/scene/Transform.h"
#include "support/TestKit.h"

namespace {

/// The entries of a list that are drawn with a material, by whether a shadow falls on them.
std::multiset<bool> ShadowsOn(const std::vector<DrawList::Entry>& entries, const Material* material) {
    std::multiset<bool> shadows;
    for (const DrawList::Entry& entry : entries) {
        if (entry.item.material == material) {
            shadows.insert(entry.usage.receivesShadow);
        }
    }
    return shadows;
}

} // namespace

TEST(CameraView, AViewOfEverythingHoldsOneItemOfEachWayOfDrawingEvenForIdleParticles) {
    const Ref<Camera> camera = MakeComponent<Camera>(R"({"layers": [0], "farClip": 100})");
    camera->GetTransform().SetPosition({0, 0, -10});
    MakeObject(R"({"rotation": [45, 0, 0], "components": {"Light": {}}})");
    for (const float z : {0, 5, -40, 500}) {
        MakeComponent<MeshRenderer>(R"({"mesh": "Props/Barrel", "material": "Materials/Flat"})")
            ->GetTransform()
            .SetPosition({0, 0, z});
    }
    MakeComponent<ParticleSystem>(
        R"({"playOnEnable": false, "sprite": "Particles/SoftDot", "blend": "ADDITIVE", "lifetime": 5})");
    const Material* flat = Resources::Load<Material>("Materials/Flat").Get();

    const CameraView seen(*camera);
    EXPECT_EQ(ShadowsOn(seen.List().Opaque(), flat).size(), 2) << "two in sight";
    EXPECT_TRUE(seen.List().Transparent().empty());

    const CameraView everything(*camera, CameraView::eScope::EVERYTHING);
    EXPECT_EQ(ShadowsOn(everything.List().Opaque(), flat), std::multiset({false, true}));
    ASSERT_EQ(everything.List().Transparent().size(), 1) << "an unlit material has no shadow on it";
    EXPECT_EQ(everything.List().Transparent()[0].item.material->blend, Material::eBlend::ADDITIVE);
    EXPECT_EQ(everything.List().Casters().size(), 1);
}

TEST(CameraView, OnlyThingsThatShadeThePartOfTheMapThatIsReadCastShadows) {
    const Ref<Camera> camera = MakeComponent<Camera>(R"({"layers": [0], "fieldOfView": 30, "farClip": 220})");
    camera->GetTransform().SetPosition({0, 10.7f, -20});
    camera->GetTransform().SetEulerAngles({8.5f, 0, 0});
    const Vector3 sun =
        MakeObject(R"({"rotation": [43, 43, 0], "components": {"Light": {}}})")->GetTransform().Forward();
    const ShadowVolume volume(*camera, sun, 1);

    // Points of the map, in shares of it, at the middle of its depth: one in the part that is read, and one in a
    // corner that no surface in sight reads.
    const auto texels = static_cast<float>(Quality::ShadowMapSize());
    const Vector2 read = volume.LookedUp().Centre() / texels;
    const std::array<Vector2, 4> edges{{{0.01f, 0.5f}, {0.99f, 0.5f}, {0.5f, 0.01f}, {0.5f, 0.99f}}};
    const auto unread =
        std::ranges::find_if(edges, [&](const Vector2& share) { return !volume.LookedUp().Contains(share * texels); });
    ASSERT_NE(unread, edges.end());
    std::vector<Ref<MeshRenderer>> casters;
    for (const Vector2& share : {read, *unread}) {
        const Vector4 world = glm::inverse(volume.ViewProjection()) * Vector4(share * 2.0f - 1.0f, 0, 1);
        casters.push_back(MakeComponent<MeshRenderer>(R"({"mesh": "Props/Barrel", "material": "Materials/Flat"})"));
        casters.back()->GetTransform().SetPosition(Vector3(world) / world.w);
        casters.back()->GetTransform().SetLocalScale(Vector3(0.1f));
    }

    // Something in sight, which casts no shadow itself, for the shadows to fall on.
    MakeComponent<MeshRenderer>(R"({"mesh": "Props/Barrel", "material": "Materials/Flat", "castsShadows": false})")
        ->GetTransform()
        .SetPosition(camera->ViewportToWorld({0.5f, 0.5f, 15}));
    const CameraView view(*camera);
    ASSERT_TRUE(view.Shadows());
    EXPECT_EQ(view.Shadows()->LookedUp(), volume.LookedUp());
    ASSERT_EQ(view.List().Casters().size(), 1);
    EXPECT_EQ(view.List().Casters()[0].item.localToWorld, casters[0]->GetTransform().LocalToWorld());
}
