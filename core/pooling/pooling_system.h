#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "core/pooling/pool.h"
#include "core/pooling/pool_object.h"
#include "core/pooling/pool_tags.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/weak_ref.h"

namespace KelvraCore::Pooling {

// Objects that come and go many times a minute (jellies, floating texts, particles) are handed
// out from pools and given back instead of being created and destroyed. The pools are defined by
// the assets under "_Kelvra/Pooling", one per tag; their copies live in the scene, so every scene
// load forgets the old copies and builds fresh ones. Main thread only.
//
// Asking for a tag that has no pool, or giving back an object that is not a copy of this scene's
// pools, is a caller error and throws std::out_of_range.
class PoolingSystem {
public:
    using PoolMap = std::map<PoolTags, std::unique_ptr<Pool>>;
    using PoolObjectLookup = std::unordered_map<const Engine::GameObject*, PoolObject*>;

    // Start-up: reads the pool assets of the runtime's resources and follows scene loads. An asset
    // that does not read as a pool, names an unknown tag, has no template, a negative start
    // capacity, or no copy to hand out at all (not expanding, none at start), or a second asset
    // for one tag, is an authoring error that throws naming the asset.
    static void InitializeSystem();

    // Hands out a copy where it is.
    static Engine::GameObject& GetPoolObject(PoolTags poolTag);
    // Under parent (the scene root when null) at zero local position and identity local rotation;
    // the copy keeps its own local scale.
    static Engine::GameObject& GetPoolObject(PoolTags poolTag, Engine::Transform* parent);
    // At position with identity rotation, in world space or in its parent's space; the parent is
    // not changed.
    static Engine::GameObject& GetPoolObject(PoolTags poolTag, Engine::Vector3 position,
                                             bool worldSpace);
    static Engine::GameObject& GetPoolObject(PoolTags poolTag, Engine::Vector3 position,
                                             Engine::Quaternion rotation, bool worldSpace);
    // Under parent first (keeping its local scale), then placed as above.
    static Engine::GameObject& GetPoolObject(PoolTags poolTag, Engine::Vector3 position,
                                             Engine::Quaternion rotation, Engine::Transform* parent,
                                             bool worldSpace);

    // Gives a copy back: it is deactivated, moved to the scene root and queued again.
    static void ReturnToPool(Engine::GameObject& copy);

    static const PoolMap& PoolsMap() { return _poolsMap; }
    static const PoolObjectLookup& PoolObjectMap() { return _poolObjectMap; }

    // Forgets everything, as at process start (tests).
    static void ResetState();

private:
    friend class PoolStack;

    static void Mapping(PoolObject* poolObject);
    static void OnSceneLoaded();
    static void InitializePools();
    static Pool& PoolFor(PoolTags poolTag);
    template <class Place>
    static Engine::GameObject& HandOut(PoolTags poolTag, Place&& place);
    // The inactive object of the active scene that new copies are built under.
    static Engine::GameObject& CreationParent();

    static inline PoolMap _poolsMap;
    static inline PoolObjectLookup _poolObjectMap;
    static inline Engine::WeakRef<Engine::GameObject> _creationParent;
};

}  // namespace KelvraCore::Pooling
