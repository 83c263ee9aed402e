/*
 * Exercises the object pool through a Poolable that counts its own hooks. An original serves as
 * the key of an entry; Preload and Spawn make copies of it, Unspawn returns them under the pool's
 * transform, and a returned copy is handed out again before a new one is made. Originals that are
 * returned, and copies whose original is gone, go to a separate queue. The sweep tests follow the
 * clearing of that queue over two frames. Many checks depend on Destroy taking effect at the end
 * of a frame, which is why a Step stands between the act and the check.
 */
#include "orvane/Pooling/Pool.h"

#include "engine/core/SceneManager.h"
#include "orvane/Pooling/PoolableBehaviour.h"
#include "orvane/Pooling/PoolablePreloader.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace pool_test {

// Counts the hooks the pool runs on it. The overrides call the base versions last, so the counters
// are up to date before the base class does its part.
class Poolable : public orvane::PoolableBehaviour {
    ENGINE_OBJECT(Poolable, orvane::PoolableBehaviour)
public:
    int awakes = 0;
    int spawns = 0;
    int unspawns = 0;
    bool idleDuringSpawnHook = false;

protected:
    void Awake() override { ++awakes; }
    void OnSpawn() override {
        ++spawns;
        // Overwritten at each spawn, so it tells about the latest one: false for a newly made
        // copy, true for one taken from the idle ones.
        idleDuringSpawnHook = IsUnspawned();
        PoolableBehaviour::OnSpawn();
    }
    void OnUnspawn() override {
        ++unspawns;
        PoolableBehaviour::OnUnspawn();
    }
};

// Starts the sweep from inside a frame, as game code does.
class Sweeper : public engine::Behaviour {
    ENGINE_OBJECT(Sweeper, engine::Behaviour)
public:
    engine::Task<> sweep;

protected:
    void Update() override {
        // A default task is not valid, so the first Update starts the sweep. Keeping the returned
        // task blocks a second start and lets the test ask how far the sweep has got.
        if (!sweep.IsValid()) sweep = orvane::Pool::Instance()->DestroyAllUnspawnedOriginals();
    }
};

ENGINE_REGISTER_TYPE(Poolable)
ENGINE_REGISTER_TYPE(Sweeper)

} // namespace pool_test

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using orvane::Pool;
using pool_test::Poolable;

class PoolTest : public testing_support::EngineTest {
protected:
    // An inactive scene object standing in for a template.
    Poolable* MakeOriginal(const char* name = "Original") {
        auto* object = SceneObject::Create(name);
        // Deactivated before the component is added, so the original does not wake, and copies
        // made from it start inactive too. The position is away from zero so that an inherited
        // pose can be told from a default one.
        object->SetActive(false);
        object->transform()->SetPosition(Vector3(1, 2, 3));
        return object->AddComponent<Poolable>();
    }
    // Asking for the instance creates the pool if there is none, so tests about a missing pool
    // must use HasInstance instead.
    Pool* pool() { return Pool::Instance(); }
    static bool UnderPool(const Poolable* p) {
        return p->transform()->Parent() == Pool::Instance()->transform();
    }
};

TEST_F(PoolTest, ThePoolIsCreatedOnFirstUseAndSurvivesSceneLoads) {
    WriteContent("Scenes/Next.json", R"({"scene": {"objects": [{"name": "Other"}]}})");
    UseOwnContent();
    EXPECT_EQ(pool()->sceneObject()->Name(), "(POOL)");
    EXPECT_EQ(pool()->sceneObject()->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    Poolable* original = MakeOriginal();
    pool()->Preload(original, 2);
    engine::SceneManager::LoadScene("Next");
    EXPECT_TRUE(Pool::HasInstance());
    EXPECT_TRUE(original->IsDestroyed());
    // The destroyed original still works as the key of its entry.
    EXPECT_EQ(pool()->IdleCount(original), 2u) << "the entry and its idle copies stay";
    EXPECT_EQ(pool()->transform()->ChildCount(), 2u);
}

TEST_F(PoolTest, PreloadCountsAndCaps) {
    struct Case {
        std::vector<std::pair<int, int>> preloads; // count, maxCumulation
        std::size_t idle;
    };
    // The cap limits the total, not the single call: 3 copies and then 10 more with a cap of 5 add
    // only 2. Both -1 and 0 mean no cap. A cap below the present count adds nothing and removes
    // nothing, so 5 copies stay 5 when the cap is 3.
    for (const Case& c :
         {Case{{{5, -1}, {5, -1}}, 10}, Case{{{5, 5}, {5, 5}}, 5}, Case{{{3, -1}, {10, 5}}, 5},
          Case{{{4, 0}}, 4}, Case{{{6, 5}}, 5}, Case{{{5, -1}, {1, 3}}, 5}}) {
        Poolable* original = MakeOriginal();
        for (auto [count, cap] : c.preloads)
            pool()->Preload(original, count, false, cap);
        EXPECT_EQ(pool()->IdleCount(original), c.idle);
        // Nothing has been spawned, so every copy is idle and the two counts agree.
        EXPECT_EQ(pool()->CopyCount(original), c.idle);
    }
}

TEST_F(PoolTest, ForcedPreloadRunsBothHooksAndEndsInactiveUnderThePool) {
    Poolable* original = MakeOriginal();
    pool()->Preload(original, 20, true);
    // Asserted rather than expected, because the loop below indexes all twenty children.
    ASSERT_EQ(pool()->transform()->ChildCount(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        auto* copy = pool()->transform()->GetChild(i)->sceneObject()->GetComponent<Poolable>();
        EXPECT_EQ(copy->awakes, 1) << "activated once, so its creation hook ran";
        EXPECT_EQ(copy->spawns, 1);
        EXPECT_EQ(copy->unspawns, 1);
        EXPECT_FALSE(copy->sceneObject()->ActiveSelf());
        EXPECT_TRUE(copy->IsUnspawned());
        // A copy is not its own original; the relation holds only from the original to the copy.
        EXPECT_TRUE(copy->IsOriginalOf(*copy) == false && original->IsOriginalOf(*copy));
        EXPECT_EQ(copy->transform()->Position(), Vector3(1, 2, 3)) << "the original's world pose";
    }
    Poolable* lazy = MakeOriginal("Lazy");
    pool()->Preload(lazy, 1);
    // The lazy copy comes after the twenty already under the pool, so its index is 20.
    auto* copy = pool()->transform()->GetChild(20)->sceneObject()->GetComponent<Poolable>();
    EXPECT_EQ(copy->awakes, 0) << "a copy of an inactive original is not woken without forceActivate";
    EXPECT_EQ(copy->spawns, 0);
    EXPECT_FALSE(pool()->IsPreloading());
}

TEST_F(PoolTest, SpawnHandsOutTheLastReturnedCopyFirst) {
    Poolable* original = MakeOriginal();
    Poolable* a = pool()->Spawn(original);
    Poolable* b = pool()->Spawn(original);
    Poolable* c = pool()->Spawn(original);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->idleDuringSpawnHook);
    a->Unspawn();
    c->Unspawn();
    // If this second return were stored, the same copy could later be handed to two callers at
    // once.
    c->Unspawn();
    EXPECT_EQ(pool()->IdleCount(original), 2u) << "a second return is ignored";
    EXPECT_EQ(c->unspawns, 1);

    // Idle copies work as a stack: a went in first and c second, so c comes out before a. With b
    // still out, the total stays at 3 and no new copy is made.
    EXPECT_EQ(pool()->Spawn(original), c);
    EXPECT_TRUE(c->idleDuringSpawnHook) << "the spawn hook runs while the copy still reads idle";
    EXPECT_FALSE(c->IsUnspawned());
    EXPECT_EQ(pool()->Spawn(original), a);
    EXPECT_EQ(pool()->CopyCount(original), 3u);
    (void)b;
}

TEST_F(PoolTest, PlacementOfNewAndReusedCopies) {
    Poolable* original = MakeOriginal();
    original->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    auto* parent = SceneObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));

    // Without placement: a new copy at the root with the original's pose, a reused one stays.
    Poolable* first = pool()->Spawn(original);
    EXPECT_EQ(first->transform()->Parent(), nullptr);
    EXPECT_EQ(first->transform()->Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(first->sceneObject()->ActiveSelf());
    first->Unspawn();
    EXPECT_TRUE(UnderPool(first));
    EXPECT_EQ(pool()->Spawn(original), first);
    // A plain spawn does not move a reused copy, so it stays a child of the pool although it is in
    // use.
    EXPECT_TRUE(UnderPool(first));

    // Under a parent without keeping the world pose.
    Poolable* fresh = pool()->Spawn(original, parent->transform(), false);
    EXPECT_EQ(fresh->transform()->Parent(), parent->transform());
    // Parent stands at x = 10, so this copy is at (11, 2, 3) in the world; had the world pose been
    // kept, the local x would be -9.
    EXPECT_EQ(fresh->transform()->LocalPosition(), Vector3(1, 2, 3))
        << "the original's local pose under parent";
    first->transform()->SetLocalPosition(Vector3(0, 5, 0));
    pool()->Unspawn(first);
    // Read after the return, so the comparison holds whatever the move back under the pool did to
    // the local position.
    Vector3 idleLocal = first->transform()->LocalPosition();
    EXPECT_EQ(pool()->Spawn(original, parent->transform(), false), first);
    EXPECT_EQ(first->transform()->Parent(), parent->transform());
    EXPECT_EQ(first->transform()->LocalPosition(), idleLocal) << "a reused copy keeps its local pose";

    // At a pose, at the root; at a pose under a parent.
    pool()->Unspawn(first);
    EXPECT_EQ(pool()->Spawn(original, Vector3(4, 5, 6), Quaternion::Identity()), first);
    EXPECT_EQ(first->transform()->Parent(), nullptr);
    EXPECT_EQ(first->transform()->Position(), Vector3(4, 5, 6));
    // The only idle copy was taken just above, so this one is new. The pose is a world pose: x = 7
    // under a parent at 10 means a local x of -3.
    Poolable* posed = pool()->Spawn(original, Vector3(7, 0, 0), Quaternion::Identity(), parent->transform());
    EXPECT_EQ(posed->transform()->Parent(), parent->transform());
    EXPECT_EQ(posed->transform()->Position(), Vector3(7, 0, 0));
    pool()->Unspawn(posed);
    EXPECT_EQ(pool()->Spawn(original, Vector3(8, 0, 0), Quaternion::Identity(), parent->transform()), posed);
    EXPECT_EQ(posed->transform()->Parent(), parent->transform());
    EXPECT_EQ(posed->transform()->Position(), Vector3(8, 0, 0));
}

TEST_F(PoolTest, OriginalsAreQueuedNotPooled) {
    auto* object = SceneObject::Create("Live");
    Poolable* original = object->AddComponent<Poolable>();
    Poolable* copy = pool()->Spawn(original);
    pool()->Unspawn(original);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(pool()->UnspawnedOriginalCount(), 1u);
    EXPECT_EQ(pool()->IdleCount(original), 0u);

    // A copy whose original is gone is queued the same way when it comes back.
    engine::Object::DestroyImmediate(object);
    // A copy that has lost its original still knows that it is a copy, even though it can no
    // longer name the original.
    EXPECT_FALSE(copy->IsOriginal());
    EXPECT_EQ(copy->Original(), nullptr);
    copy->Unspawn();
    // The destroyed original keeps its place in the queue until a sweep, so the copy makes two.
    EXPECT_EQ(pool()->UnspawnedOriginalCount(), 2u);
    EXPECT_FALSE(copy->sceneObject()->ActiveSelf());
}

TEST_F(PoolTest, DestroyedCopiesLeaveTheEntry) {
    Poolable* original = MakeOriginal();
    auto* scene = SceneObject::Create("Board");
    Poolable* spawned = pool()->Spawn(original, scene->transform());
    Poolable* idle = pool()->Spawn(original);
    Poolable* kept = pool()->Spawn(original);
    // The order matters: idle is returned last, so it is the one the next spawn would try first.
    kept->Unspawn();
    idle->Unspawn();
    engine::Object::Destroy(scene);
    Step();
    EXPECT_EQ(pool()->CopyCount(original), 2u) << "the spawned copy left with its scene";

    // An idle copy destroyed while idle is skipped, not handed out dead.
    engine::Object::DestroyImmediate(idle->sceneObject());
    EXPECT_EQ(pool()->Spawn(original), kept);
    // The dead copy was dropped from the entry on the way to kept.
    EXPECT_EQ(pool()->CopyCount(original), 1u);
    Poolable* fresh = pool()->Spawn(original);
    EXPECT_TRUE(engine::IsAlive(fresh));
    EXPECT_NE(fresh, kept);
    (void)spawned;
}

TEST_F(PoolTest, OriginalsNeverShareAnEntry) {
    Poolable* a = MakeOriginal("A");
    Poolable* b = MakeOriginal("B");
    pool()->Preload(a, 2);
    pool()->Preload(b, 3);
    EXPECT_EQ(pool()->IdleCount(a), 2u);
    EXPECT_EQ(pool()->IdleCount(b), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(b->IsOriginalOf(*pool()->Spawn(b)));
}

TEST_F(PoolTest, ARemovedEntryFailsTheReturnAfterTheHook) {
    Poolable* original = MakeOriginal();
    Poolable* copy = pool()->Spawn(original);
    int visited = 0;
    pool()->ApplyUpdate<Poolable>(original, [&](Poolable*) { ++visited; });
    // The update visits the original as well as its single copy.
    EXPECT_EQ(visited, 2);
    pool()->DestroyAllCopies(original);
    EXPECT_EQ(pool()->CopyCount(original), 0u);
    // The return runs the copy's hook first and looks up the entry after it, so the counter has
    // moved although the call throws.
    EXPECT_THROW(pool()->Unspawn(copy), engine::KeyNotFoundException);
    EXPECT_EQ(copy->unspawns, 1);
    // Taken while the copy is still alive, since the destruction waits for the end of the frame;
    // the handle reads false from then on.
    engine::Ref<Poolable> handle = copy;
    Step();
    EXPECT_FALSE(handle) << "the copies were destroyed";
}

TEST_F(PoolTest, TheSweepDestroysQueuedOriginalsAndThenTheIdleCopiesOfGoneOnes) {
    engine::Ref<SceneObject> object = SceneObject::Create("Live");
    Poolable* original = object->AddComponent<Poolable>();
    Poolable* kept = MakeOriginal("Kept");
    pool()->Preload(kept, 1);
    pool()->Preload(original, 2);
    // Both preloaded copies are taken out and one is put back, which leaves one copy in use and
    // one idle when the original is queued.
    Poolable* spawned = pool()->Spawn(original);
    engine::Ref<Poolable> idle = pool()->Spawn(original);
    idle->Unspawn();
    pool()->Unspawn(original);
    ASSERT_EQ(pool()->EntryCount(), 2u);

    auto* sweeper = SceneObject::Create("Sweeper")->AddComponent<pool_test::Sweeper>();
    // In its first frame the sweep empties the queue and marks the originals for destruction. It
    // has to wait a frame before it can see which originals are really gone.
    Step();
    EXPECT_EQ(pool()->UnspawnedOriginalCount(), 0u);
    EXPECT_FALSE(sweeper->sweep.IsCompleted()) << "it waits for the main loop";
    EXPECT_FALSE(object) << "destroyed at the end of the frame that started the sweep";
    EXPECT_TRUE(engine::IsAlive(idle.Get()));
    Step();
    EXPECT_TRUE(sweeper->sweep.IsCompletedSuccessfully());
    EXPECT_FALSE(idle) << "the idle copies of the gone original went at the end of that frame";
    // The entry of the gone original is removed; the one for Kept stays, because its original is
    // alive.
    EXPECT_EQ(pool()->EntryCount(), 1u);
    EXPECT_EQ(pool()->IdleCount(kept), 1u);

    EXPECT_TRUE(engine::IsAlive(spawned)) << "a spawned copy is left alone";
    spawned->Unspawn();
    EXPECT_EQ(pool()->UnspawnedOriginalCount(), 1u) << "and queued when it comes back";
}

TEST_F(PoolTest, TheSweepOutlivesItsPool) {
    Poolable* original = MakeOriginal();
    pool()->Preload(original, 1);
    auto* sweeper = SceneObject::Create("Sweeper")->AddComponent<pool_test::Sweeper>();
    Step();
    // The pool goes while the sweep is waiting. The sweep must still finish, and must not bring a
    // new pool into being by asking for the instance.
    engine::Object::DestroyImmediate(pool()->sceneObject());
    Step();
    EXPECT_TRUE(sweeper->sweep.IsCompletedSuccessfully());
    EXPECT_FALSE(Pool::HasInstance());
}

TEST_F(PoolTest, WithoutAPoolNothingHappens) {
    auto* object = SceneObject::Create("Live");
    Poolable* loose = object->AddComponent<Poolable>();
    // Without a pool the return does nothing at all: it neither creates one nor deactivates the
    // object.
    loose->Unspawn();
    EXPECT_FALSE(Pool::HasInstance());
    EXPECT_TRUE(object->ActiveSelf());

    auto* preloader = SceneObject::Create("Preloader")->AddComponent<orvane::PoolablePreloader>();
    preloader->_items.push_back({loose, 3, false, -1});
    engine::Ref<orvane::PoolablePreloader> handle = preloader;
    Step();
    EXPECT_FALSE(handle) << "it removes itself";
    EXPECT_FALSE(Pool::HasInstance());
}

TEST_F(PoolTest, ThePreloaderFillsTheRegisteredPool) {
    Poolable* original = MakeOriginal();
    // Called only to create the pool, since the preloader fills an existing pool and does not make
    // one.
    pool();
    auto* host = SceneObject::Create("Preloader");
    auto* preloader = host->AddComponent<orvane::PoolablePreloader>();
    preloader->_items.push_back({original, 3, false, 2});
    engine::Ref<orvane::PoolablePreloader> handle = preloader;
    Step();
    // The item asks for 3 copies with a cap of 2, so 2 are made.
    EXPECT_EQ(pool()->IdleCount(original), 2u);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(host->IsDestroyed()) << "only the component goes";
}

} // namespace
