/*
 * Builds one stack per template and chooses which stack serves each request. A build is all or
 * nothing: the templates are checked before the first stack is made, and a missing one is
 * remembered so that GetObject can name it when it throws.
 */
#include "core/pooling/pool.h"

#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/runtime.h"

namespace KelvraCore::Pooling {

void Pool::InitializePool() {
    _poolStacks.clear();
    _missingTemplate.clear();
    const auto& resources = Engine::Runtime::Current().resources();
    for (const std::string& path : templates)
        if (!resources.HasTemplate(path)) {
            _missingTemplate = path;
            // Once per run: the pool is rebuilt at every scene load and would repeat it each time.
            if (!_missingReported)
                Engine::Log::Error("The " + EnumName(poolTag) +
                                   " pool is left empty: no object "
                                   "template is registered at \"" +
                                   path + "\"");
            _missingReported = true;
            return;
        }
    _poolStacks.reserve(templates.size());
    for (const std::string& path : templates)
        _poolStacks.push_back(std::make_unique<PoolStack>(*this, path));
}

PoolObject& Pool::GetObject() {
    if (!_missingTemplate.empty())
        throw Engine::MissingResourceError(_missingTemplate,
                                           "object template of the " + EnumName(poolTag) + " pool");
    if (_poolStacks.empty())
        throw std::logic_error("The " + EnumName(poolTag) +
                               " pool has not been built: pools are built when a scene loads");
    // The index survives rebuilds while the stacks do not, so it is checked against the present
    // count before use.
    if (_stackIndex < 0 || _stackIndex >= static_cast<int32_t>(_poolStacks.size())) _stackIndex = 0;
    PoolObject& poolObject = _poolStacks[static_cast<size_t>(_stackIndex)]->GetObject();
    // Moved on only once a copy was obtained; if the stack throws, its turn stays.
    AdvanceStackIndex();
    return poolObject;
}

void Pool::AdvanceStackIndex() {
    const auto count = static_cast<int32_t>(_poolStacks.size());
    if (stackingType == PoolStackingType::Order) {
        // Three stacks are served 0, 1, 2, 0.
        _stackIndex = (_stackIndex + 1) % count;
    } else if (count > 1) {  // one stack needs no draw, and leaves the game's random sequence alone
        // This draw is for the next request, so the first one after start-up is served by stack 0.
        _stackIndex = Engine::Random::Range(0, count);
    }
}

}  // namespace KelvraCore::Pooling
