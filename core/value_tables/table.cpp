/*
 * Turns a table's JSON text or settings record into an object with no setters, then answers level
 * lookups from it. TryParse does the checking, and the constructor that takes text runs through it
 * and moves the result in. The record constructor takes over the settings of all four kinds,
 * though a lookup reads just the kind that _tableType selects. Type and ease numbers outside the
 * known range are warned about but do not stop the table from being built.
 */
#include "core/value_tables/table.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/value_tables/table_kinds.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace KelvraCore::ValueTables {

Table::Table(const ValueTableRemoteData& data)
    : _tableType(data.tableType),
      _useWholeNumbers(data.useWholeNumbers),
      _easeGraphSettings(data.easeGraph_Settings),
      _customGraphSettings(CustomGraphSettings::FromRemoteData(data.customGraph_Settings)),
      _mathematicalSettings(data.mathematical_Settings),
      _manualTableSettings(data.manualTable_Settings) {
    // An enum can hold a number that none of its names has, such as 4 or -1 here, so the range is
    // tested on the plain integer.
    const int type = static_cast<int>(_tableType);
    if (type < 0 || type > static_cast<int>(ValueTableType::ManualTable))
        Engine::Log::Warning(fmt::format(
            "[ValueTableSystem] A table has the unknown type {0}; every lookup in it gives 0.",
            type));
    // The ease matters to ease graphs alone, so a strange number in another kind of table stays
    // quiet.
    const int ease = static_cast<int>(_easeGraphSettings.ease);
    if (_tableType == ValueTableType::EaseGraph && (ease < 0 || ease >= EASE_TYPE_COUNT))
        Engine::Log::Warning(fmt::format(
            "[ValueTableSystem] An ease graph has the unknown ease {0}; it follows the straight "
            "line.",
            ease));
}

std::optional<Table> Table::TryParse(std::string_view json, std::string* error) {
    auto document = Engine::Json::Parse(json, error);
    if (!document) return std::nullopt;
    if (!document->is_object()) {
        if (error) *error = "the text is not a JSON object";
        return std::nullopt;
    }
    ValueTableRemoteData data;
    // data starts from its zero defaults, and on failure it is dropped whole, so a half-read
    // record does not become a table.
    if (!Engine::Json::FromJson(*document, data)) {
        if (error) *error = "a member has the wrong type";
        return std::nullopt;
    }
    return Table(data);
}

namespace {
// A constructor can delegate but cannot return early, so the check and the throw happen here,
// before construction starts.
Table ParseOrThrow(std::string_view json) {
    std::string error;
    auto table = Table::TryParse(json, &error);
    if (!table) throw std::invalid_argument("Not a value table text: " + error);
    return std::move(*table);
}
}  // namespace

Table::Table(std::string_view json) : Table(ParseOrThrow(json)) {}

double Table::GetValue(int level) const {
    // There is no default case: a number outside the four names falls through to the 0 below. The
    // level is passed on unchecked, as each kind has its own way with one out of range.
    switch (_tableType) {
        case ValueTableType::EaseGraph:
            return EaseGraph::GetValue(_easeGraphSettings, level, _useWholeNumbers);
        case ValueTableType::CustomGraph:
            return CustomGraph::GetValue(_customGraphSettings, level, _useWholeNumbers);
        case ValueTableType::Mathematical:
            return Mathematical::GetValue(_mathematicalSettings, level, _useWholeNumbers);
        case ValueTableType::ManualTable:
            return ManualTable::GetValue(_manualTableSettings.values, level, _useWholeNumbers);
    }
    return 0.0;
}

}  // namespace KelvraCore::ValueTables
