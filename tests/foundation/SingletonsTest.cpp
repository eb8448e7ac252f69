/*
 * Pins down how long singletons live and what reading one does. Two bare types serve as a
 * scene-bound singleton and a data record; _pInstance makes or finds them on demand, whereas
 * _pExists only asks. The cases destroy, duplicate or re-reference the object and read it again,
 * and the last one follows a service through the Facades registry.
 */
#include "foundation/singletons/BraskoScriptableSingleton.h"
#include "foundation/singletons/Facades.h"
#include "support/TestKit.h"

namespace {

class LoneService : public BraskoMonoSingleton<LoneService> {
    ENGINE_TYPE(LoneService, BraskoMonoSingleton<LoneService>)

public:
    int initialiseCount = 0;

private:
    void OnInitialise() override { ++_pInstance()->initialiseCount; }
};

ENGINE_DESCRIBE(LoneService, type) {}

class LoneRecord : public BraskoScriptableSingleton<LoneRecord> {
    ENGINE_TYPE(LoneRecord, BraskoScriptableSingleton<LoneRecord>)
};

ENGINE_DESCRIBE(LoneRecord, type) {}

TEST(BraskoMonoSingleton, IsMadeOnceAndEndsForGood) {
    EXPECT_FALSE(LoneService::_pExists());
    const Ref<LoneService> first = LoneService::_pInstance();
    const Ref<SceneObject> duplicate = &MakeComponent<LoneService>()->Owner();
    RunFrames();
    // The Ref is to the owner, so an empty one shows that the whole second object went, not just
    // its component.
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(LoneService::_pInstance()->initialiseCount, 1);
    DestroyNow(&first->Owner());
    // Without _allowBeingDestroyed a destroyed singleton is not made again, and reading it gives
    // null. The template in the next case sets that flag, and there a second object appears.
    EXPECT_FALSE(LoneService::_pInstance());
}

TEST(BraskoMonoSingleton, ComesFromItsTemplateAndMayReturn) {
    AddContent("templates/LoneService.json", R"({"components": {"LoneService": {"_allowBeingDestroyed": true}}})");
    DestroyNow(&LoneService::_pInstance()->Owner());
    EXPECT_EQ(LoneService::_pInstance()->Name(), "LoneService(Clone)");
    // The count belongs to the object, so the replacement starts from 0 and reaches 1, not 2.
    EXPECT_EQ(LoneService::_pInstance()->initialiseCount, 1);
}

TEST(BraskoScriptableSingleton, IsBlankWhenItExistsNowhere) {
    LogCapture log;
    EXPECT_TRUE(LoneRecord::_pInstance());
    EXPECT_TRUE(log.Has("LoneRecord] couldn't be found"));
}

TEST(BraskoScriptableSingleton, ReferencedRecordsOutlastADuplicateReference) {
    AddContent("records/Elsewhere.json", R"({"type": "LoneRecord"})");
    MakeComponent<BraskoScriptableObjectReference>(R"({"_scriptableObjects": ["Elsewhere"]})");
    EXPECT_TRUE(BraskoScriptableObjectReference::GetScriptableObject<LoneRecord>());
    // A later reference with an empty list must not displace the one that holds the record.
    MakeComponent<BraskoScriptableObjectReference>();
    RunFrames();
    EXPECT_EQ(LoneRecord::_pInstance()->Name(), "Elsewhere");
}

TEST(Facades, WarnWhenOverwritten) {
    LogCapture log;
    const Ref<LoneService> service = LoneService::_pInstance();
    Facades<LoneService>::Register(service);
    EXPECT_FALSE(log.Has("Overwritten"));
    Facades<LoneService>::Register(service);
    EXPECT_TRUE(log.Has("Overwritten pre-existing singleton reference for "));
    DestroyNow(service);
    EXPECT_FALSE(Facades<LoneService>::Instance());
}

} // namespace
