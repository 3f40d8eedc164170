#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/value_tables/table_settings.h"

namespace KelvraCore::ValueTables {

// A table ready for lookups, built from its JSON text (a ValueTableRemoteData).
class Table {
public:
    explicit Table(const ValueTableRemoteData& data);
    // Throws std::invalid_argument, with the reason, when the text is not a table's JSON.
    explicit Table(std::string_view json);
    // The table, or nothing when the text is not JSON or a member has the wrong type (the reason
    // goes to *error when given).
    static std::optional<Table> TryParse(std::string_view json, std::string* error = nullptr);

    // The value at a level index (from 0); a type the game does not know gives 0.
    double GetValue(int level) const;

    ValueTableType TableType() const { return _tableType; }
    bool UseWholeNumbers() const { return _useWholeNumbers; }

private:
    ValueTableType _tableType = ValueTableType::EaseGraph;
    bool _useWholeNumbers = false;
    EaseGraphSettings _easeGraphSettings;
    CustomGraphSettings _customGraphSettings;
    MathematicalSettings _mathematicalSettings;
    ManualTableSettings _manualTableSettings;
};

}  // namespace KelvraCore::ValueTables
