/*
 * Loads the listed heroine prefabs and counts the skinned meshes whose object is named Body,
 * inactive ones included, so that a prefab with none or with two fails under its own name.
 */
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/TestKit.h"

TEST(HeroineTemplatesTest, EachHasExactlyOneBody) {
    for (const char* name :
         {"Zarvel", "Taviss", "Kolvra", "Mirsk", "Hesmer", "Ondrel", "Brenu", "Yurdal", "Player_Test"}) {
        const Ref<SceneObject> heroine = Resources::Load<SceneObject>(fmt::format("Kyrels/GamePrefabs/{}", name));
        const auto meshes = heroine->GetComponentsInChildren<SkinnedMeshRenderer>(eSearch::INCLUDE_INACTIVE);
        const auto isBody = [](const Ref<SkinnedMeshRenderer>& mesh) { return mesh->Owner().Name() == "Body"; };
        EXPECT_EQ(std::count_if(meshes.begin(), meshes.end(), isBody), 1) << name;
    }
}
