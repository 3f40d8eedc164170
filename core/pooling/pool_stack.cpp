#include "core/pooling/pool_stack.h"

#include <stdexcept>

#include "core/pooling/pool.h"
#include "core/pooling/pooling_system.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace KelvraCore::Pooling {
namespace {

std::string LastSegment(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

PoolStack::PoolStack(Pool& pool, std::string templatePath)
    : _pool(&pool), _template(std::move(templatePath)), _templateName(LastSegment(_template)) {
    const int32_t capacity = pool.startCapacity;
    _created.reserve(static_cast<size_t>(capacity));
    _poolObjects.Reserve(static_cast<size_t>(capacity));
    for (int32_t i = 0; i < capacity; ++i) Enqueue(InstantiatePoolObject());
}

PoolObject& PoolStack::InstantiatePoolObject() {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // Built under an inactive parent, so none of the copy's creation steps run; it is switched off
    // itself before it moves out to the scene root, where a plain instantiation would have put it.
    Engine::GameObject& copy = runtime.Instantiate(_template, &PoolingSystem::CreationParent());
    copy.SetActive(false);
    copy.transform().SetParent(nullptr, false);
    copy.SetName(_templateName + "/" + EnumName(_pool->poolTag) + "_" + std::to_string(_size));
    // hideInEditor has nothing to act on: this engine has no editor object list.
    _created.push_back(std::make_unique<PoolObject>(copy, *this));
    ++_size;
    // Room for every copy in the queue, so giving copies back never allocates.
    _poolObjects.Reserve(_created.size());
    return *_created.back();
}

PoolObject& PoolStack::Enqueue(PoolObject& poolObject) {
    poolObject._isQueued = true;
    _poolObjects.Push(&poolObject);
    return poolObject;
}

PoolObject* PoolStack::DequeueLive() {
    while (!_poolObjects.Empty()) {
        PoolObject* next = _poolObjects.Pop();
        next->_isQueued = false;
        if (next->Copy()) return next;
    }
    return nullptr;
}

PoolObject& PoolStack::GetObject() {
    if (_pool->isAutoExpand) {
        if (PoolObject* queued = DequeueLive()) return *queued;
        return InstantiatePoolObject();
    }
    if (_poolObjects.Empty())
        throw std::logic_error(
            "The " + EnumName(_pool->poolTag) +
            " pool has no copy to hand out: it does not expand and starts empty");
    PoolObject* oldest = _poolObjects.Pop();
    oldest->_isQueued = false;
    if (!oldest->Copy()) oldest = &InstantiatePoolObject();
    return Enqueue(*oldest);
}

void PoolStack::Requeue(PoolObject& poolObject) {
    if (!poolObject._isQueued) {
        Enqueue(poolObject);
        return;
    }
    const Engine::GameObject* copy = poolObject.Copy();
    Engine::Log::Error(EnumName(_pool->poolTag) + " - Pool contains - " +
                       (copy ? copy->name() : std::string("<destroyed copy>")));
}

}  // namespace KelvraCore::Pooling
