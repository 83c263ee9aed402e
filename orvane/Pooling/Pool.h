#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Task.h"
#include "orvane/Pooling/IPoolable.h"
#include "orvane/Utils/Singleton.h"

#include <functional>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace orvane {

// Keeps copies of objects that come and go often. An original (a component on a template or a
// scene object) keys an entry; Spawn hands out its last returned idle copy or makes a new
// one, Unspawn takes a copy back, and idle copies wait inactive under the pool's object, which
// survives scene loads. Entries go only through DestroyAllCopies and
// DestroyAllUnspawnedOriginals.
class Pool : public Singleton<Pool> {
    ENGINE_OBJECT(Pool, orvane::Singleton<Pool>)
public:
    bool UseDontDestroyOnLoad() const override { return true; }

    // An idle copy stays where it is (under the pool object); a new one goes to the scene root
    // with the original's pose.
    template <class TPoolItem>
    TPoolItem* Spawn(TPoolItem* original) {
        return SpawnWith(
            original, [&](IPoolable*) {}, [&] { return engine::Object::Instantiate(original); });
    }
    // Under `parent`: an idle copy is re-parented with `worldPositionStays`, a new one takes
    // the original's local pose under `parent`.
    template <class TPoolItem>
    TPoolItem* Spawn(TPoolItem* original, engine::Transform* parent, bool worldPositionStays = true) {
        return SpawnWith(
            original, [&](IPoolable* copy) { copy->transform()->SetParent(parent, worldPositionStays); },
            [&] { return engine::Object::Instantiate(original, parent, false); });
    }
    // At a world pose, at the scene root.
    template <class TPoolItem>
    TPoolItem* Spawn(TPoolItem* original, const engine::Vector3& position,
                     const engine::Quaternion& rotation) {
        return SpawnWith(
            original,
            [&](IPoolable* copy) {
                copy->transform()->SetParent(nullptr, true);
                copy->transform()->SetPositionAndRotation(position, rotation);
            },
            [&] { return engine::Object::Instantiate(original, position, rotation); });
    }
    // Under `parent` at a world pose.
    template <class TPoolItem>
    TPoolItem* Spawn(TPoolItem* original, const engine::Vector3& position, const engine::Quaternion& rotation,
                     engine::Transform* parent, bool worldPositionStays = true) {
        return SpawnWith(
            original,
            [&](IPoolable* copy) {
                copy->transform()->SetParent(parent, worldPositionStays);
                copy->transform()->SetPositionAndRotation(position, rotation);
            },
            [&] { return engine::Object::Instantiate(original, position, rotation, parent); });
    }

    // Makes `count` idle copies, or with a positive `maxCumulation` at most as many as tops the
    // idle copies up to it. `forceActivate` runs each copy's spawn hook before its unspawn hook,
    // so that a copy of an inactive template runs its creation hooks now.
    template <class TPoolItem>
    void Preload(TPoolItem* original, int count, bool forceActivate = false, int maxCumulation = -1) {
        static_assert(std::is_base_of_v<IPoolable, TPoolItem>);
        Entry& entry = EntryOf(original);
        const int n = PreloadCount(entry, count, maxCumulation);
        for (int i = 0; i < n; ++i) {
            TPoolItem* copy = engine::Object::Instantiate(original, transform(), true);
            if (!copy) throw engine::MissingReferenceException("The original to preload has been destroyed.");
            AddPreloaded(entry, copy, original, forceActivate);
        }
    }

    // An original or a copy whose original is gone is deactivated and queued for
    // DestroyAllUnspawnedOriginals; a copy already idle is left alone; any other copy goes idle.
    // KeyNotFoundException when the copy's entry was removed (after its unspawn hook ran).
    void Unspawn(IPoolable* instance);

    bool IsPreloading() const { return _isPreloadingCount > 0; }

    // Runs `updateAction` on the original and on every live copy of it.
    template <class TPoolItem>
    void ApplyUpdate(TPoolItem* original, const std::function<void(TPoolItem*)>& updateAction) {
        updateAction(original);
        auto it = _table.find(original->GetOriginalID());
        if (it == _table.end()) return;
        const std::vector<engine::Ref<IPoolable>> copies = it->second.copies;
        for (const auto& copy : copies)
            if (auto* item = dynamic_cast<TPoolItem*>(copy.Get())) updateAction(item);
    }

    // Destroys (at the end of the frame) every copy of the original and forgets its entry.
    void DestroyAllCopies(IPoolable* original);
    void DestroyAllCopies();

    // Destroys the queued originals (at the end of this frame), then, in the next frame, the idle
    // copies of every original that is gone, and forgets their entries. Spawned copies of such an
    // original are queued when they come back. Started without waiting; the task ends early when
    // the pool itself is gone by then.
    engine::Task<> DestroyAllUnspawnedOriginals();

    // Called by a pooled object as it is destroyed.
    void NotifyItemDestroyed(IPoolable* poolItem);

    // Inspection, for tests and tooling.
    std::size_t CopyCount(const IPoolable* original) const;
    std::size_t IdleCount(const IPoolable* original) const;
    std::size_t UnspawnedOriginalCount() const { return _unspawnedOriginals.size(); }
    std::size_t EntryCount() const { return _table.size(); }

private:
    struct Entry {
        engine::Ref<IPoolable> original;
        std::vector<engine::Ref<IPoolable>> copies;      // every live copy, spawned or idle
        std::vector<engine::Ref<IPoolable>> pooledItems; // the idle copies, last returned on top
    };

    Entry& EntryOf(IPoolable* original);
    const Entry* FindEntry(const IPoolable* original) const;
    // The top idle copy; idle copies destroyed meanwhile are dropped on the way.
    IPoolable* PopIdle(Entry& entry);
    int PreloadCount(const Entry& entry, int count, int maxCumulation) const;
    void AddPreloaded(Entry& entry, IPoolable* copy, IPoolable* original, bool forceActivate);
    void Track(Entry& entry, IPoolable* copy, IPoolable* original);
    static engine::Task<> SweepDestroyedOriginals(engine::Ref<Pool> pool,
                                                  std::vector<engine::Ref<engine::SceneObject>> destroying);
    void RemoveDestroyedOriginals();

    template <class TPoolItem, class Place, class Make>
    TPoolItem* SpawnWith(TPoolItem* original, Place&& place, Make&& make) {
        static_assert(std::is_base_of_v<IPoolable, TPoolItem>);
        Entry& entry = EntryOf(original);
        IPoolable* copy = PopIdle(entry);
        if (copy) {
            place(copy);
        } else {
            copy = make();
            if (!copy) throw engine::MissingReferenceException("The original to spawn has been destroyed.");
            Track(entry, copy, original);
        }
        copy->OnSpawn();
        copy->SetIsUnspawned(false);
        auto* item = dynamic_cast<TPoolItem*>(copy);
        if (!item) throw engine::InvalidCastException("The spawned copy is not of the requested type.");
        return item;
    }

    std::unordered_map<PoolKey, Entry> _table;
    std::vector<engine::Ref<engine::SceneObject>> _unspawnedOriginals;
    std::vector<engine::Ref<IPoolable>> _destroyedOriginalBuffer;
    int _isPreloadingCount = 0;
    // Taken by the sweep of destroyed originals, the one operation that resumes later.
    std::mutex _lock;
};

} // namespace orvane
