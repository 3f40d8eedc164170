/*
 * Reads the jelly settings from a JSON resource and keeps them for the process, so Get loads once
 * until Reload clears the cache.
 */
#include "game/agents/settings/agent_settings.h"

#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/json/json.h"

namespace Game {

namespace {
struct Cache {
    bool loaded = false;
    std::optional<AgentSettings> settings;
};
Cache& TheCache() {
    static Cache cache;  // the one settings asset, read once per process
    return cache;
}
}  // namespace

std::optional<AgentSettings> AgentSettings::Load(const Engine::Resources& resources) {
    try {
        AgentSettings settings;
        if (!Engine::Json::FromJson(resources.LoadData(kResourcePath), settings))
            Engine::Log::Error(std::string("The jelly settings at ") + kResourcePath +
                               " have fields of the wrong type; those keep their defaults");
        return settings;
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        return std::nullopt;
    }
}

const AgentSettings* AgentSettings::Get() {
    Cache& cache = TheCache();
    if (!cache.loaded) {
        // Set before the read, so a failed load is remembered too: later calls return null without
        // reading or logging again.
        cache.loaded = true;
        cache.settings = Load(Engine::Runtime::Current().resources());
    }
    return cache.settings ? &*cache.settings : nullptr;
}

void AgentSettings::Reload() {
    // This destroys the cached settings, so a pointer taken from Get earlier must not be used
    // afterwards.
    TheCache() = {};
}

}  // namespace Game
