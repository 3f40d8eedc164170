#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/pooling/pool_stack.h"
#include "core/pooling/pool_stacking_type.h"
#include "core/pooling/pool_tags.h"
#include "platform/json/fields.h"

namespace KelvraCore::Pooling {

// One pool, authored as a data asset under "_Kelvra/Pooling": one stack of copies per template.
// The stacks are scene objects and are built again on every scene load; which stack serves the
// next request is kept across loads.
class Pool {
public:
    static constexpr const char* kResourceFolder = "_Kelvra/Pooling";

    PoolTags poolTag = PoolTags::Agent;
    std::vector<std::string> templates;  // object-template resource paths
    PoolStackingType stackingType = PoolStackingType::Random;
    int32_t startCapacity = 0;  // copies made per template when the pool is built
    bool isAutoExpand = true;   // an empty stack makes a new copy
    bool hideInEditor = false;

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{Field{"poolTag", &Pool::poolTag},
                          Field{"templates", &Pool::templates},
                          Field{"stackingType", &Pool::stackingType},
                          Field{"startCapacity", &Pool::startCapacity},
                          Field{"isAutoExpand", &Pool::isAutoExpand},
                          Field{"hideInEditor", &Pool::hideInEditor}};
    }

    Pool() = default;
    Pool(const Pool&) = delete;  // the stacks point back at their pool
    Pool& operator=(const Pool&) = delete;

    // Replaces the stacks with new ones. When a template is not registered the pool is left
    // without stacks and says so once in the error log; asking it for a copy then fails.
    void InitializePool();
    // A copy from the stack whose turn it is, then moves the turn on. Throws
    // Engine::MissingResourceError when a template was missing at the last build, and
    // std::logic_error when the pool has not been built since start-up.
    PoolObject& GetObject();

    int32_t StackIndex() const { return _stackIndex; }
    const std::vector<std::unique_ptr<PoolStack>>& PoolStacks() const { return _poolStacks; }
    // The first template that was not registered at the last build; empty when all were.
    const std::string& MissingTemplate() const { return _missingTemplate; }

private:
    void AdvanceStackIndex();

    int32_t _stackIndex = 0;
    std::vector<std::unique_ptr<PoolStack>> _poolStacks;
    std::string _missingTemplate;
    bool _missingReported = false;
};

}  // namespace KelvraCore::Pooling
