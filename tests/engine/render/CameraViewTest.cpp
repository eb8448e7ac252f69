/*
 * Checks which draw items a CameraView collects: those in sight by default, or one for each way of
 * drawing when its scope is everything.
 */
#include "engine/render/pipeline/CameraView.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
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
    // From z = -10 with a far clip of 100, the barrels at 0 and 5 are in sight, the one at -40 is
    // behind and the one at 500 too far.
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
    // Four barrels shrink to two entries, one in shadow and one not, as these are the two ways to
    // draw their material.
    EXPECT_EQ(ShadowsOn(everything.List().Opaque(), flat), std::multiset({false, true}));
    ASSERT_EQ(everything.List().Transparent().size(), 1) << "an unlit material has no shadow on it";
    // The particle system has not played, yet its additive material is listed.
    EXPECT_EQ(everything.List().Transparent()[0].item.material->blend, Material::eBlend::ADDITIVE);
    EXPECT_EQ(everything.List().Casters().size(), 1);
}
