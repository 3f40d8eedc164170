/*
 * Holds the game's tables in static maps and fills them in two stages. Start-up builds each table
 * from its asset and notes its remote key and default text in TableRemoteMap; the first
 * loading-scene wake then rebuilds TableMap from remote texts, with those defaults to fall back
 * on. Lookups read TableMap alone, so they work between the two stages with the authored values.
 * RefreshFromRemote walks TableRemoteMap and therefore needs InitializeSystem to have run.
 */
#include "core/value_tables/value_table_system.h"

#include <fmt/format.h>

#include "core/events/core_events.h"
#include "core/remote/core_remotes.h"
#include "core/value_tables/value_table.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/runtime.h"
#include "platform/json/json.h"

namespace KelvraCore::ValueTables {
namespace {

using Events::CoreEvents;

constexpr const char* LOG_PREFIX = "[ValueTableSystem] ";

unsigned KeyNumber(ValueTableKeys key) {
    return static_cast<unsigned>(key);
}

}  // namespace

void ValueTableSystem::ConfigureSystem() {
    // Loading comes before subscribing because the listener rebuilds from what this call stores;
    // with nothing stored it would leave no tables.
    InitializeSystem();
    CoreEvents::OnLoadingSceneAwake.AddListener(&ValueTableSystem::InitializeRemote);
}

void ValueTableSystem::InitializeSystem() {
    // Both maps start empty, so a second call does not take its own earlier tables for duplicates.
    TableMap.clear();
    TableRemoteMap.clear();
    const auto& resources = Engine::Runtime::Current().resources();
    auto onDamaged = [](const std::string& path, const std::string& why) {
        Engine::Log::Error(fmt::format(
            "{0}The value table asset {1} cannot be read ({2}); it is skipped, so its key has no "
            "table.",
            LOG_PREFIX, path, why));
    };
    for (const auto& [path, json] : resources.LoadAllData(kTablesFolder, onDamaged)) {
        ValueTable asset;
        if (!Engine::Json::FromJson(json, asset))
            Engine::Log::Warning(fmt::format(
                "{0}The value table asset {1} has members of the wrong type; they keep the values "
                "of a new table.",
                LOG_PREFIX, path));
        // A copy, because the text may be replaced below; whichever text is kept becomes the
        // default for the remote stage.
        std::string text = asset.remoteValue;
        std::string error;
        auto table = Table::TryParse(text, &error);
        if (!table) {
            Engine::Log::Error(fmt::format(
                "{0}The table text of {1} is damaged ({2}); the table is built from the asset's "
                "own settings.",
                LOG_PREFIX, path, error));
            // The table and its text come from the same record, so a later fall back to the
            // default rebuilds this same table.
            const ValueTableRemoteData data = asset.GetRemoteData();
            text = Engine::Json::Serialize(data);
            table.emplace(data);
        }
        // emplace never overwrites, so the first asset loaded with a key wins. A duplicate also
        // skips the second map, which keeps the keys of both maps alike.
        if (!TableMap.emplace(asset.key, std::move(*table)).second) {
            Engine::Log::Error(fmt::format(
                "{0}The value table asset {1} has the key {2} of an earlier asset; it is skipped.",
                LOG_PREFIX, path, KeyNumber(asset.key)));
            continue;
        }
        TableRemoteMap.emplace(asset.key, std::pair{asset.remoteKey, std::move(text)});
    }
    if (TableMap.empty())
        Engine::Log::Warning(
            fmt::format("{0}No value table was found in {1}.", LOG_PREFIX, kTablesFolder));
    // Set even when no table was found: it tells that loading ran, not that it found something.
    _isSystemInitialized = true;
}

void ValueTableSystem::InitializeRemote() {
    // Unsubscribing here makes the remote stage run once; later wakes of the loading scene leave
    // the tables alone.
    CoreEvents::OnLoadingSceneAwake.RemoveListener(&ValueTableSystem::InitializeRemote);
    RefreshFromRemote(&Remote::CoreRemotes::GetValueTableValues);
}

void ValueTableSystem::RefreshFromRemote(const RemoteSource& source) {
    // Only the built tables are dropped. TableRemoteMap stays as it is, so this can run again with
    // another source and still has the authored texts.
    TableMap.clear();
    for (const auto& [key, remote] : TableRemoteMap) {
        const auto& [remoteKey, defaultText] = remote;
        const std::string text = source(remoteKey, defaultText);
        std::string error;
        auto table = Table::TryParse(text, &error);
        if (!table) {
            Engine::Log::Error(fmt::format(
                "{0}The remote value \"{1}\" is not a value table ({2}); the table keeps its "
                "authored values.",
                LOG_PREFIX, remoteKey, error));
            // The earlier table went with the clear above, so it is parsed again from the default
            // text.
            table = Table::TryParse(defaultText);  // checked when it was loaded
        }
        if (table) TableMap.emplace(key, std::move(*table));
    }
}

double ValueTableSystem::GetValue(ValueTableKeys key, int level) {
    // find is used because operator[] would add a missing key, and Table has no default
    // constructor for it.
    auto it = TableMap.find(key);
    if (it == TableMap.end()) {
        Engine::Log::Error(fmt::format("{0}No value table has the key {1}; the lookup gives 0.",
                                       LOG_PREFIX, KeyNumber(key)));
        return 0.0;
    }
    return it->second.GetValue(level);
}

void ValueTableSystem::ResetState() {
    // Needed when the reset comes before the first wake, as the subscription would otherwise
    // outlive the state it works on.
    CoreEvents::OnLoadingSceneAwake.RemoveListener(&ValueTableSystem::InitializeRemote);
    TableMap.clear();
    TableRemoteMap.clear();
    _isSystemInitialized = false;
}

}  // namespace KelvraCore::ValueTables
