/*
 * Keeps one table entry per original, with a list of its copies and a stack of the idle ones. The
 * header's spawn templates find the entry, pop an idle copy or track a new one, and Unspawn pushes
 * it back. Destruction is deferred by the engine, so clearing out dead originals is split: queue,
 * destroy, wait, then sweep the table.
 */
#include "orvane/Pooling/Pool.h"

#include "engine/routines/Tasks.h"
#include "orvane/Extenders/Int32Extender.h"

#include <algorithm>

namespace orvane {

ENGINE_REGISTER_TYPE(Pool)

Pool::Entry& Pool::EntryOf(IPoolable* original) {
    auto [it, added] = _table.try_emplace(original->GetOriginalID());
    // The stored handle keeps the slot alive, so the key stays unique for as long as the entry
    // exists. References to entries survive later insertions, but not the removal of their own
    // entry.
    if (added) it->second.original = original;
    return it->second;
}

const Pool::Entry* Pool::FindEntry(const IPoolable* original) const {
    auto it = _table.find(original->GetOriginalID());
    return it == _table.end() ? nullptr : &it->second;
}

IPoolable* Pool::PopIdle(Entry& entry) {
    // NotifyItemDestroyed skips idle copies, so dead ones are cleared here. With A below a
    // destroyed B, B is dropped from both lists and A is returned.
    while (!entry.pooledItems.empty()) {
        engine::Ref<IPoolable> top = std::move(entry.pooledItems.back());
        entry.pooledItems.pop_back();
        if (IPoolable* copy = top.Get()) return copy;
        // Destroyed while idle: it leaves the copies too, instead of being handed out dead.
        std::erase_if(entry.copies, [](const engine::Ref<IPoolable>& c) { return !c; });
    }
    return nullptr;
}

int Pool::PreloadCount(const Entry& entry, int count, int maxCumulation) const {
    if (maxCumulation <= 0) return count;
    // Only idle copies count toward the limit: with a limit of 5 and 2 idle, at most 3 are made,
    // however many are spawned.
    const int cap = maxCumulation - int(entry.pooledItems.size());
    return cap <= 0 ? 0 : Int32Extender::RangeMax(count, cap);
}

void Pool::Track(Entry& entry, IPoolable* copy, IPoolable* original) {
    copy->SetOriginal(original);
    entry.copies.emplace_back(copy);
}

void Pool::AddPreloaded(Entry& entry, IPoolable* copy, IPoolable* original, bool forceActivate) {
    copy->SetOriginal(original);
    copy->SetIsUnspawned(true);
    // Raised around the hooks so that they can see IsPreloading. The guard lowers it even if a
    // hook throws, and a count lets preloads nest.
    ++_isPreloadingCount;
    struct Lower {
        int& count;
        ~Lower() { --count; }
    } lower{_isPreloadingCount};
    if (forceActivate) copy->OnSpawn();
    copy->OnUnspawn();
    entry.copies.emplace_back(copy);
    entry.pooledItems.emplace_back(copy);
}

void Pool::Unspawn(IPoolable* instance) {
    if (instance->IsOriginal() || !instance->Original()) {
        instance->OnUnspawn();
        _unspawnedOriginals.emplace_back(instance->sceneObject());
        return;
    }
    if (instance->IsUnspawned()) return;
    // Marked before the hook runs, so a nested Unspawn of the same copy returns early and cannot
    // push it twice.
    instance->SetIsUnspawned(true);
    instance->OnUnspawn();
    auto it = _table.find(instance->GetOriginalID());
    if (it == _table.end())
        throw engine::KeyNotFoundException("The pool has no entry for this copy's original.");
    it->second.pooledItems.emplace_back(instance);
}

void Pool::DestroyAllCopies(IPoolable* original) {
    auto it = _table.find(original->GetOriginalID());
    if (it == _table.end()) return;
    for (const auto& copy : it->second.copies)
        if (IPoolable* c = copy.Get()) engine::Object::Destroy(c->sceneObject());
    // The entry goes at once while the copies die later, so their NotifyItemDestroyed calls find
    // no entry and do nothing.
    _table.erase(it);
}

void Pool::DestroyAllCopies() {
    for (auto& [key, entry] : _table)
        for (const auto& copy : entry.copies)
            if (IPoolable* c = copy.Get()) engine::Object::Destroy(c->sceneObject());
    _table.clear();
}

engine::Task<> Pool::DestroyAllUnspawnedOriginals() {
    // Takes the whole queue, so originals unspawned from now on wait for the next call. The
    // handles are then passed on for the sweep to watch.
    std::vector<engine::Ref<engine::SceneObject>> queued = std::move(_unspawnedOriginals);
    _unspawnedOriginals.clear();
    for (const auto& object : queued)
        if (engine::SceneObject* o = object.Get()) engine::Object::Destroy(o);
    return SweepDestroyedOriginals(this, std::move(queued));
}

// A coroutine holding handles, not `this`: the pool may be gone when it resumes.
engine::Task<> Pool::SweepDestroyedOriginals(engine::Ref<Pool> pool,
                                             std::vector<engine::Ref<engine::SceneObject>> destroying) {
    // Yields to the main loop until the engine has carried the destructions out (a yield from
    // a frame's own updates can come back within that frame).
    auto pending = [&] {
        return std::any_of(destroying.begin(), destroying.end(), [](const auto& o) { return bool(o); });
    };
    // Yields at least once, so even an empty queue leads to a sweep, which also catches originals
    // destroyed by other means.
    do
        co_await engine::Tasks::Yield();
    while (pending());
    if (Pool* alive = pool.Get()) alive->RemoveDestroyedOriginals();
}

void Pool::RemoveDestroyedOriginals() {
    std::lock_guard lock(_lock);
    for (auto& [key, entry] : _table) {
        if (entry.original) continue;
        for (const auto& copy : entry.pooledItems)
            if (IPoolable* c = copy.Get()) engine::Object::Destroy(c->sceneObject());
        // Erasing inside the loop would invalidate its iterator, so the handles are collected
        // first; their slots still serve as keys although the objects are gone.
        _destroyedOriginalBuffer.push_back(entry.original);
    }
    for (const auto& original : _destroyedOriginalBuffer)
        _table.erase(original.Slot());
    _destroyedOriginalBuffer.clear();
}

void Pool::NotifyItemDestroyed(IPoolable* poolItem) {
    // An original's entry is left for the sweep, since its idle copies still have to be destroyed.
    if (poolItem->IsUnspawned() || poolItem->IsOriginal()) return;
    auto it = _table.find(poolItem->GetOriginalID());
    if (it == _table.end()) return;
    std::erase_if(it->second.copies, [&](const engine::Ref<IPoolable>& c) { return c.Get() == poolItem; });
}

// Counts handles without creating an entry; an idle copy destroyed elsewhere is included until
// PopIdle reaches it.
std::size_t Pool::CopyCount(const IPoolable* original) const {
    const Entry* entry = FindEntry(original);
    return entry ? entry->copies.size() : 0;
}

std::size_t Pool::IdleCount(const IPoolable* original) const {
    const Entry* entry = FindEntry(original);
    return entry ? entry->pooledItems.size() : 0;
}

} // namespace orvane
