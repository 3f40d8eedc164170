#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/pooling/pool_object.h"
#include "core/pooling/ring_queue.h"

namespace KelvraCore::Pooling {

class Pool;

// The copies of one template of a pool: the queue of copies waiting to be handed out, oldest
// first, and the bookkeeping of every copy made since the pool was last built.
class PoolStack {
public:
    // Makes the pool's startCapacity copies and queues them. The template must be registered.
    PoolStack(Pool& pool, std::string templatePath);
    PoolStack(const PoolStack&) = delete;
    PoolStack& operator=(const PoolStack&) = delete;

    // The copy to hand out. An auto-expanding stack hands out its oldest queued copy, or a new one
    // when none waits; a non-expanding stack works as a ring and hands out its oldest copy again
    // even while that copy is still out. Copies destroyed behind the pool's back are dropped (an
    // expanding stack) or replaced by new ones (a ring), so a dead copy is never handed out.
    PoolObject& GetObject();
    // A given-back copy: queued at the back, unless it is queued already (always so in a ring),
    // which is logged as an error and leaves the queue as it is.
    void Requeue(PoolObject& poolObject);

    Pool& GetPool() const { return *_pool; }
    const std::string& TemplatePath() const { return _template; }
    // Copies made from the template since the pool was built.
    int32_t Size() const { return _size; }
    size_t QueuedCount() const { return _poolObjects.Count(); }

private:
    // A new copy, inactive and none of its creation steps run, named
    // "<template name>/<tag name>_<Size>". Not queued.
    PoolObject& InstantiatePoolObject();
    PoolObject& Enqueue(PoolObject& poolObject);
    PoolObject* DequeueLive();

    Pool* _pool;
    std::string _template;
    std::string _templateName;
    RingQueue<PoolObject*> _poolObjects;
    std::vector<std::unique_ptr<PoolObject>> _created;
    int32_t _size = 0;
};

}  // namespace KelvraCore::Pooling
