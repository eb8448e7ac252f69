#include "run/heroine/effects/KyrelEffectsController.h"

#include "run/ArenaTestKit.h"

TEST(KyrelEffectsControllerTest, AShockwaveMovesWithTheWorld) {
    BootIntoArena();
    const auto effects = Heroine().Owner().GetComponentInChildren<KyrelEffectsController>();
    const Ref<SceneObject> wave = effects->Owner().Find("Shockwave");
    effects->DoLandingEffect(Heroine()._pPosition3D(), 1);
    RunSeconds(0.5);
    ASSERT_TRUE(wave->IsActiveSelf());

    const Vector3 before = wave->GetTransform().Position();
    Heroine().WorldOffset(-2);
    RunFrames();
    EXPECT_TRUE(IsNear(wave->GetTransform().Position(), before + Axis::LEFT * 2.0f, 0.01f));
}
