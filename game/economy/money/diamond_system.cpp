/*
 * Keeps the diamond balance and its two running totals in one static record. Earn and Spend update
 * the record, then notify listeners, save and report, in that order; each passes a negative amount
 * to the other with its sign turned. The record starts at zeros and is filled by
 * OnLevelIndexChanged, so that load must come before any change, which would otherwise save a
 * balance counted from zero.
 */
#include "game/economy/money/diamond_system.h"

#include <fmt/format.h>

#include "core/leveling/level_system.h"
#include "core/save/save_system.h"
#include "game/analytics/morvane_events.h"
#include "game/economy/money/currency_support.h"
#include "game/events/game_events.h"

namespace Game {
namespace {

using CurrencySupport::LogError;
using CurrencySupport::SaturatingAdd;
using CurrencySupport::SaturatingNegate;
using CurrencySupport::SaturatingSubtract;
using Events::GameEvents;
using KelvraCore::Leveling::LevelSystem;
using KelvraCore::Save::SaveSystem;

}  // namespace

DiamondSystem::DiamondData DiamondSystem::_data;

std::string DiamondSystem::DiamondData::ToString() const {
    return fmt::format("Current: {0}, TotalEarn: {1}, TotalSpend: {2}", current, totalEarn,
                       totalSpend);
}

void DiamondSystem::Earn(int64_t value, std::string_view source, bool isCheat) {
    if (value < 0) {
        // The negated value is never negative, even for the lowest 64-bit value, so the two
        // methods cannot keep calling each other.
        Spend(SaturatingNegate(value), source, isCheat);
        return;
    }
    _data.current = SaturatingAdd(_data.current, value);
    _data.totalEarn = SaturatingAdd(_data.totalEarn, value);
    GameEvents::OnDiamondChanged.Invoke(_data.current);
    Save();
    ReportTransaction(value, source, isCheat);
}

void DiamondSystem::Spend(int64_t value, std::string_view source, bool isCheat) {
    if (value < 0) {
        Earn(SaturatingNegate(value), source, isCheat);
        return;
    }
    const int64_t left = SaturatingSubtract(_data.current, value);
    if (left < 0) {
        LogError(fmt::format("Diamond can't be under '0' => {0}", left));
        // From here on the capped amount counts. Spending 50 from a balance of 30 logs -20, then
        // takes 30, leaves 0, adds 30 to the total spent and reports -30.
        value = _data.current;
    }
    _data.current = SaturatingSubtract(_data.current, value);
    _data.totalSpend = SaturatingAdd(_data.totalSpend, value);
    GameEvents::OnDiamondChanged.Invoke(_data.current);
    Save();
    ReportTransaction(SaturatingNegate(value), source, isCheat);
}

void DiamondSystem::ReportTransaction(int64_t amount, std::string_view source, bool isCheat) {
    if (isCheat) return;
    // The callers change the record first, so the balance sent is the one after the transaction.
    Analytics::MorvaneEvents::Transaction(TRANSACTION_TYPE, amount, _data.current, source);
}

void DiamondSystem::Reset() {
    _data = DiamondData::Default();
    GameEvents::OnDiamondChanged.Invoke(_data.current);
    Save();
}

void DiamondSystem::Save() {
    SaveSystem::Save(SAVE_KEY, _data);
}

void DiamondSystem::Configure() {
    LevelSystem::OnLevelIndexChanged.AddListener(&DiamondSystem::OnLevelIndexChanged);
}

void DiamondSystem::OnLevelIndexChanged() {
    // Overwrites the record in memory, so a value written through a setter and not saved is lost
    // here.
    _data = SaveSystem::LoadStruct(SAVE_KEY, DiamondData::Default());
}

void DiamondSystem::ResetState() {
    LevelSystem::OnLevelIndexChanged.RemoveListener(&DiamondSystem::OnLevelIndexChanged);
    // Clears memory only: the save is untouched and listeners are not told, unlike in Reset.
    _data = {};
}

}  // namespace Game
