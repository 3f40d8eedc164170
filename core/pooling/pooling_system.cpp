/*
 * Reads and checks the pool assets at start-up, keeps one pool per tag, hands copies out and takes
 * them back. A request goes from tag to pool to stack to copy, which is placed and then activated;
 * a return goes from the object's address through a lookup to its bookkeeping. InitializeSystem
 * must run first, and the pools hold no copies until a scene load builds them. The lookup holds
 * plain pointers to bookkeeping the stacks own, so it is emptied before those stacks are replaced.
 */
#include "core/pooling/pooling_system.h"

#include <stdexcept>
#include <string>

#include "core/events/core_events.h"
#include "platform/engine/runtime.h"
#include "platform/json/json.h"

namespace KelvraCore::Pooling {
namespace {

using Events::CoreEvents;

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
    throw std::runtime_error("The pool asset " + path + " " + reason);
}

std::unique_ptr<Pool> ReadPool(const std::string& path, const Engine::Resources::Json& asset) {
    auto pool = std::make_unique<Pool>();
    if (!Engine::Json::FromJson(asset, *pool)) Refuse(path, "has a field of the wrong type");
    if (!IsKnown(pool->poolTag))
        Refuse(path, "names the unknown tag " + std::to_string(static_cast<int>(pool->poolTag)));
    if (pool->templates.empty()) Refuse(path, "lists no template");
    if (pool->startCapacity < 0) Refuse(path, "has a negative start capacity");
    // Such a pool would read without error but throw at its first request, so it is refused at
    // start-up.
    if (!pool->isAutoExpand && pool->startCapacity == 0)
        Refuse(path, "can never hand out a copy: it does not expand and starts empty");
    return pool;
}

// Places a copy in world space or in its parent's space.
void Place(Engine::Transform& t, Engine::Vector3 position, Engine::Quaternion rotation,
           bool worldSpace) {
    if (worldSpace) {
        t.SetPosition(position);
        // World placement takes only the rotation's z angle, while the local branch below takes
        // the whole quaternion.
        t.SetAngleZ(rotation.AngleZDegrees());
    } else {
        t.localPosition = position;
        t.localRotation = rotation;
    }
}

}  // namespace

void PoolingSystem::InitializeSystem() {
    _poolObjectMap.clear();
    _poolsMap.clear();
    PoolObject::OnPoolObjectCreated.AddListener(&PoolingSystem::Mapping);
    const auto& resources = Engine::Runtime::Current().resources();
    for (const auto& [path, asset] : resources.LoadAllData(Pool::kResourceFolder)) {
        auto pool = ReadPool(path, asset);
        // Copied out before the pool is moved into the map, because the duplicate message still
        // needs it.
        const PoolTags tag = pool->poolTag;
        if (!_poolsMap.emplace(tag, std::move(pool)).second)
            Refuse(path, "repeats the tag " + EnumName(tag) + ", which another pool asset has");
    }
    // Reached only when the assets were all accepted. Building waits for a scene because the
    // copies are scene objects.
    CoreEvents::OnSceneLoaded.AddListener(&PoolingSystem::OnSceneLoaded);
}

// Called from PoolObject's constructor for each new copy, including those an expanding stack makes
// later. Assignment overwrites an old entry, so a reused address leads to the newest copy.
void PoolingSystem::Mapping(PoolObject* poolObject) {
    if (Engine::GameObject* copy = poolObject->Copy()) _poolObjectMap[copy] = poolObject;
}

void PoolingSystem::OnSceneLoaded() {
    // Cleared before the rebuild, not after: building the stacks refills the lookup through
    // Mapping.
    _poolObjectMap.clear();
    InitializePools();
}

void PoolingSystem::InitializePools() {
    for (auto& [tag, pool] : _poolsMap) pool->InitializePool();
}

Pool& PoolingSystem::PoolFor(PoolTags poolTag) {
    auto it = _poolsMap.find(poolTag);
    if (it == _poolsMap.end())
        throw std::out_of_range("PoolingSystem: no pool has the tag " + EnumName(poolTag) +
                                " (no asset under " + Pool::kResourceFolder + " names it)");
    return *it->second;
}

template <class Place>
Engine::GameObject& PoolingSystem::HandOut(PoolTags poolTag, Place&& place) {
    PoolObject& poolObject = PoolFor(poolTag).GetObject();
    // Needs no null test, since a stack drops or replaces destroyed copies before it hands one
    // out.
    Engine::GameObject& copy = *poolObject.Copy();
    // Placing comes before activation so that OnActivation already sees the final parent and
    // position.
    place(copy.transform());
    poolObject.Activate();
    return copy;
}

Engine::GameObject& PoolingSystem::GetPoolObject(PoolTags poolTag) {
    return HandOut(poolTag, [](Engine::Transform&) {});
}

Engine::GameObject& PoolingSystem::GetPoolObject(PoolTags poolTag, Engine::Transform* parent) {
    return HandOut(poolTag, [parent](Engine::Transform& t) {
        t.SetParent(parent, false);
        t.localPosition = Engine::Vector3{};
        t.localRotation = Engine::Quaternion::Identity();
    });
}

Engine::GameObject& PoolingSystem::GetPoolObject(PoolTags poolTag, Engine::Vector3 position,
                                                 bool worldSpace) {
    return GetPoolObject(poolTag, position, Engine::Quaternion::Identity(), worldSpace);
}

Engine::GameObject& PoolingSystem::GetPoolObject(PoolTags poolTag, Engine::Vector3 position,
                                                 Engine::Quaternion rotation, bool worldSpace) {
    return HandOut(poolTag,
                   [&](Engine::Transform& t) { Place(t, position, rotation, worldSpace); });
}

Engine::GameObject& PoolingSystem::GetPoolObject(PoolTags poolTag, Engine::Vector3 position,
                                                 Engine::Quaternion rotation,
                                                 Engine::Transform* parent, bool worldSpace) {
    return HandOut(poolTag, [&](Engine::Transform& t) {
        // The parent is set first because a local position only has meaning under it, and
        // reparenting afterwards with false would shift a copy already placed in world space.
        t.SetParent(parent, false);
        Place(t, position, rotation, worldSpace);
    });
}

void PoolingSystem::ReturnToPool(Engine::GameObject& copy) {
    auto it = _poolObjectMap.find(&copy);
    // A destroyed copy's entry can outlive it; a new object at the same address is not that copy.
    if (it == _poolObjectMap.end() || it->second->Copy() != &copy)
        throw std::out_of_range("PoolingSystem: " + copy.name() +
                                " is not a copy from a pool of the current scene");
    // The entry stays in the lookup, so giving the same copy back twice only logs a warning in
    // Deactivate.
    it->second->Deactivate();
}

Engine::GameObject& PoolingSystem::CreationParent() {
    Engine::GameObject* parent = _creationParent.Get();
    // Made on first use and again once the old one is gone. An object marked for destruction can
    // still be reached through the weak reference, hence the second test.
    if (!parent || parent->IsPendingDestroy()) {
        parent = &Engine::Runtime::Current().CreateObject("PoolingSystem (new copies)");
        parent->SetActive(false);
        _creationParent = parent->Weak();
    }
    return *parent;
}

void PoolingSystem::ResetState() {
    PoolObject::OnPoolObjectCreated.RemoveListener(&PoolingSystem::Mapping);
    CoreEvents::OnSceneLoaded.RemoveListener(&PoolingSystem::OnSceneLoaded);
    // Same order as at start-up: the lookup goes before the pools that own what it points to.
    _poolObjectMap.clear();
    _poolsMap.clear();
    _creationParent.Reset();
}

}  // namespace KelvraCore::Pooling
