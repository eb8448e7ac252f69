#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "shell/fidelity/FidelityFacade.h"
#include "shell/fidelity/LowFidelityComponents.h"
#include "support/TestKit.h"

namespace {

TEST(DeviceAnalyser, InterpolatesBetweenTheBenchmarksAndScalesBeyondThem) {
    const std::array<int, 4> rows[] = {
        {1, 250, 64, 125}, {2, 500, 128, 250}, {6, 2500, 768, 750}, {16, 6000, 2048, 2000}};
    for (const auto& [processors, memory, graphicsMemory, score] : rows) {
        DeviceAnalyser analyser;
        analyser.CalculateScores(processors, memory, graphicsMemory);
        EXPECT_FLOAT_EQ(analyser._pOverallScore(), static_cast<float>(score));
    }
}

TEST(FidelityFacade, AWeakDeviceGetsTheCheaperLevelOnceItIsScored) {
    Device::Facts().processorCount = 6;
    Device::Facts().systemMemory = 2499;
    Device::Facts().graphicsMemory = 768;
    const auto fidelity =
        MakeComponent<FidelityFacade>(R"({"_lowFidelityQuality": "Low", "_lowFidelityCameraFarClip": 90})");
    EXPECT_TRUE(MakeComponent<DeactivateOnLowFidelity>()->Owner().IsActiveSelf());

    fidelity->OnStartInitialising();
    EXPECT_EQ(Quality::Names()[Quality::Level()], "Low");
    EXPECT_FALSE(MakeComponent<DeactivateOnLowFidelity>()->Owner().IsActiveSelf());
    const auto camera = MakeComponent<Camera>();
    fidelity->ApplyCameraSettings(camera);
    EXPECT_EQ(camera->FarClip(), 90);
}

TEST(LowFidelityMaterialSwap, SwapsByTheTableAndLeavesMaterialsWithoutARow) {
    AddContent("records/LowFidelityMaterialLookUp.json", R"({"type": "LowFidelityMaterialLookUp",
        "_rows": [{"_normalMaterial": "Materials/Figure", "_loFiMaterial": "Materials/Flat"}]})");
    MakeComponent<FidelityFacade>(R"({"_isForceLowFidelity": true})")->OnStartInitialising();
    const Ref<SceneObject> group = MakeObject(R"({"children": [{"components": {"MeshRenderer": {}}},
                                                               {"components": {"MeshRenderer": {}}}]})");
    const std::vector<Ref<Renderer>> renderers = group->GetComponentsInChildren<Renderer>();
    renderers[0]->SetSharedMaterial(Resources::Load<Material>("Materials/Figure"));
    renderers[1]->SetSharedMaterial(Resources::Load<Material>("Materials/Glow"));
    const Ref<SceneObject> swap =
        MakeObject(R"({"active": false, "components": {"LowFidelityMaterialSwap": {"_affectChildren": true}}})");
    group->SetParent(swap);
    swap->SetActive(true);
    EXPECT_EQ(renderers[0]->SharedMaterial()->Name(), "Flat");
    EXPECT_EQ(renderers[1]->SharedMaterial()->Name(), "Glow");
}

} // namespace
