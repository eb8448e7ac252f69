/*
 * Checks the object pools, the prefab pools and the two helpers built on them, chiefly what
 * happens when a pool runs dry or an instance is reused. PooledToken records hand-outs and returns
 * as '+' and '-', so a test can read the history of one instance or of a spawner's owner.
 * TokenTemplate supplies the content that the prefab tests copy, and MakePool wraps it in an
 * initialized pool. InstanceManager and ObjectSpawner then draw on such a pool and have to keep
 * their own lists right when it hands out an object that is still in use.
 */
#include "foundation/pools/InstanceManager.h"
#include "foundation/pools/ObjectPoolFF.h"
#include "foundation/pools/ObjectSpawner.h"
#include "foundation/pools/OnDemandPrefabPool.h"
#include "support/TestKit.h"

namespace {

using namespace BraskoEngine;
using enum PrefabPool::EInstantiateFailedPolicy;

struct Ticket : IObjectPoolFFItem<Ticket> {
    int number = 0;
};

template <class Pool>
void CheckReuseAndShrinking() {
    int made = 0;
    std::string released;
    const auto make = [&] { return std::make_shared<Ticket>(Ticket{{}, ++made}); };
    Pool pool(3, make, [&](const auto& ticket) { released += std::to_string(ticket->number); });
    // The braces fix the order of the calls, so the tickets are numbered 1, 2, 3 by position.
    const std::array taken{pool.Allocate(), pool.Allocate(), pool.Allocate()};
    EXPECT_FALSE(pool.Allocate());
    // Index 1 is freed twice; the repeat must not list it twice or move it behind index 0.
    for (const int index : {1, 0, 1}) {
        pool.Free(taken[index]);
    }
    EXPECT_EQ(pool.Allocate(), taken[1]);
    // Ticket 1 is idle and goes first. That is not enough for a size of 1, so the active ticket 2
    // follows, and ticket 3 stays active.
    pool.SetSize(1);
    EXPECT_EQ(released, "12");
    // This ticket has left the pool, so freeing it changes neither count.
    pool.Free(taken[1]);
    EXPECT_EQ(pool.ActiveCount(), 1);
    pool.FreeSome([](const auto&) { return true; });
    EXPECT_EQ(pool.FreeCount(), 1);
}

TEST(ObjectPool, ReusesTheLongestFreeAndShrinksIdleFirst) {
    // Both pools have to pass the same steps, so either can stand in for the other here.
    CheckReuseAndShrinking<ObjectPool<Ticket>>();
    CheckReuseAndShrinking<ObjectPoolFF<Ticket>>();
}

/// Notes '+' whenever it is handed out or spawned, and '-' when it is taken back.
class PooledToken : public Component, public InstanceManager<PooledToken>::IInstance, public ObjectSpawner::IOwner {
    ENGINE_TYPE(PooledToken, Component)

public:
    // The interface demands it, but these tests give instances back through the manager or the
    // pool.
    void _pInstanceDestroyer(Ref<IObjectDestroyer<PooledToken>>) override {}
    void OnInstanceCreated() override { notes += '+'; }
    void OnDestroyInstance() override { notes += '-'; }
    void OnSpawned(SceneObject&) override { notes += '+'; }
    void OnDespawn(SceneObject&) override { notes += '-'; }

    std::string notes;
};

// Without fields to describe, this still registers the type, so content can name it as a
// component.
ENGINE_DESCRIBE(PooledToken, type) {}

Ref<SceneObject> TokenTemplate() {
    // The path and the name belong together: LoadTemplate finds "Token" as templates/Token.json.
    AddContent("templates/Token.json", R"({"components": {"PooledToken": {}}})");
    return Resources::LoadTemplate("Token");
}

Ref<PrefabPool> MakePool(int count, PrefabPool::EInstantiateFailedPolicy policy) {
    const Ref<PrefabPool> pool = MakeComponent<PrefabPool>(R"({"_isTrackUsage": true})");
    // The list and the policy have to be set before Initialize, since the copies are made from
    // them.
    pool->_prefabs = {{TokenTemplate(), count}};
    pool->_onInstantiateFailed = policy;
    pool->Initialize();
    return pool;
}

TEST(PrefabPool, MeetsExhaustionByItsPolicy) {
    // Each case holds the policy, the copies in existence and the active ones after five requests
    // to a pool of 2. Growing by the original count goes 2, 4, 6; doubling goes 2, 4, 8; growing
    // by one stops at 5. FAIL and USE_OLDEST stay at 2.
    const std::tuple<PrefabPool::EInstantiateFailedPolicy, int, int> cases[] = {
        {FAIL, 2, 2}, {USE_OLDEST, 2, 2}, {GROW_BY_ONE, 5, 5}, {GROW_BY_ORIG, 6, 5}, {GROW_DOUBLE, 8, 5}};
    for (const auto& [policy, copies, active] : cases) {
        const Ref<PrefabPool> pool = MakePool(2, policy);
        for (int i = 0; i < 4; ++i) {
            pool->AllocateFromPool();
        }
        EXPECT_EQ(pool->AllocateFromPool().Get() == nullptr, policy == FAIL);
        EXPECT_EQ(pool->Owner().ChildCount(), copies) << EnumName(policy);
        EXPECT_EQ(pool->_pActiveCount(), active) << EnumName(policy);
    }
}

TEST(PrefabPool, TakesCopiesBackAndReportsUsage) {
    LogCapture log;
    EXPECT_FALSE(MakeComponent<PrefabPool>()->AllocateFromPool());
    EXPECT_TRUE(log.TookError("Not initialized"));
    const Ref<PrefabPool> pool = MakePool(5, FAIL);
    const Ref<SceneObject> copy = pool->AllocateFromPool({1, 2, 3}, Quaternion());
    EXPECT_TRUE(copy->IsActiveInHierarchy());
    // Even a copy moved out of the pool's hierarchy is taken back: switched off, reparented and
    // put at the local origin.
    copy->SetParent(nullptr);
    pool->ReturnAllToPool();
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_EQ(copy->Parent(), &pool->Owner());
    EXPECT_TRUE(IsNear(copy->GetTransform().LocalPosition(), Vector3(0)));
    pool->ReportUsage();
    // One of the five copies was handed out, which leaves four unused. The count relies on the
    // tracking switched on in MakePool.
    EXPECT_TRUE(log.Has("- Has NOT Used Some Allocations: 4"));
}

// Supplies only the template. The pool object itself appears on first use of _pInstance and is
// named after this class.
class TokenPool : public OnDemandPrefabPool<TokenPool, PooledToken> {
    Ref<SceneObject> _pPrefab() const override { return TokenTemplate(); }
};

TEST(PrefabPool, OnDemandPoolMakesItself) {
    const Ref<PooledToken> token = TokenPool::_pInstance()->InstantiateTyped();
    EXPECT_EQ(token->Owner().Path(), "TokenPool/Token (Clone)");
    TokenPool::_pInstance()->Destroy(token);
    EXPECT_EQ(TokenPool::_pInstance()->_pActiveCount(), 0);
}

class TokenManager : public InstanceManager<PooledToken, TokenManager> {};

TEST(InstanceManager, RelistsAReusedInstance) {
    SceneObject::Create("Manager")->AddComponent<TokenManager>();
    TokenManager& manager = *TokenManager::_pInstance();
    manager.SetPrefabPool(MakePool(2, USE_OLDEST));
    const Ref<PooledToken> first = manager.CreateInstance();
    const Ref<PooledToken> second = manager.CreateInstance();
    manager.CreateInstance();
    // The third request reuses the first instance, which moves to the end of the list instead of
    // appearing twice.
    EXPECT_EQ(manager._pInstances(), (std::vector{second, first}));
    manager.DestroyAllInstances();
    EXPECT_TRUE(manager._pInstanceList().empty());
    // Two hand-outs, then one return: reuse by the manager raises no '-' for the earlier use,
    // unlike with ObjectSpawner.
    EXPECT_EQ(first->notes, "++-");
    manager.OnStartInitialising();
    EXPECT_EQ(manager.OnUpdateInitialising(), InitialisationState::FINISHED);
}

TEST(ObjectSpawner, EndsTheEarlierSpawnOfAReusedObject) {
    // Puts the template in place before the object's content refers to it as "@Token".
    TokenTemplate();
    const Ref<SceneObject> object = MakeObject(R"({"components": {"PooledToken": {},
        "PrefabPool": {"_initType": "AWAKE", "_onInstantiateFailed": "USE_OLDEST",
                       "_prefabs": [{"_prefab": "@Token", "_count": 2}]},
        "ObjectSpawner": {"_owner": ".", "_objectInstantiator": "."}}})");
    const Ref<ObjectSpawner> spawner = object->GetComponent<ObjectSpawner>();
    spawner->SpawnObjects(3, Vector3(1, 2, 3));
    EXPECT_TRUE(IsNear(object->Child(0).GetTransform().Position(), {1, 2, 3}));
    spawner->DespawnAll();
    // The token sits on the spawner's owner, so it hears about all the objects. The third spawn
    // has to reuse the first copy, whose earlier spawn is ended before the new one is noted: "++",
    // then "-+", then "--" from DespawnAll.
    EXPECT_EQ(object->GetComponent<PooledToken>()->notes, "++-+--");
    LogCapture log;
    // Already despawned, so the spawner no longer knows it and only logs.
    spawner->DespawnObject(object->Child(0));
    EXPECT_TRUE(log.Has("[ObjectSpawner] Cannot despawn object"));
    EXPECT_FALSE(MakeComponent<ObjectSpawner>()->_pIsValid());
    EXPECT_TRUE(log.TookError("[ObjectSpawner] No object instantiator"));
}

} // namespace
