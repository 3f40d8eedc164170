#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/value_tables/table.h"
#include "core/value_tables/value_table_types.h"

namespace KelvraCore::ValueTables {

// Every value table of the game by key: loaded from the assets at start-up, rebuilt from the
// remote values when the loading scene first wakes, read-only afterwards.
class ValueTableSystem {
public:
    static constexpr const char* kTablesFolder = "_Kelvra/ValueTables";

    // Start-up, before the first scene: loads the tables and subscribes the remote refresh.
    static void ConfigureSystem();
    // Loads every table asset of the folder. A damaged asset file is logged and skipped; a
    // damaged table text is logged and the table is built from the asset's own settings.
    static void InitializeSystem();
    // At the first loading-scene wake: rebuilds every table from its remote value.
    static void InitializeRemote();

    // The remote text for a table: (remote key, default text) → text.
    using RemoteSource = std::function<std::string(std::string_view, std::string_view)>;
    // Rebuilds every table from the text the source gives; a text that is not a table keeps the
    // asset's table, with a logged error.
    static void RefreshFromRemote(const RemoteSource& source);

    // The value of a table at a level index (from 0). A key without a table is logged and gives 0.
    static double GetValue(ValueTableKeys key, int level);
    static bool HasTable(ValueTableKeys key) { return TableMap.count(key) > 0; }
    static int TableCount() { return static_cast<int>(TableMap.size()); }
    static bool IsSystemInitialized() { return _isSystemInitialized; }

    // Forgets everything, as at process start (tests).
    static void ResetState();

private:
    static inline std::map<ValueTableKeys, Table> TableMap;
    // Key → (remote key, default text).
    static inline std::map<ValueTableKeys, std::pair<std::string, std::string>> TableRemoteMap;
    static inline bool _isSystemInitialized = false;
};

}  // namespace KelvraCore::ValueTables
