/*
 * Keeps one money record per level index in a static dictionary and works on the one that
 * _levelIndex selects. A change of level index reads the start money, loads the records, brings in
 * an old single balance at index 0 and adds a record if none exists. Earn and Spend then update
 * the record, raise the money event, save and report, in that order. The load must come before any
 * change, because Save writes the whole dictionary and would replace the stored levels with what
 * is in memory.
 */
#include "game/economy/money/money_system.h"

#include <fmt/format.h>

#include <cmath>

#include "core/leveling/level_system.h"
#include "core/remote/remote_manager.h"
#include "core/remote/remote_ranges.h"
#include "core/save/save_system.h"
#include "game/analytics/morvane_events.h"
#include "game/economy/money/currency_support.h"
#include "game/events/game_events.h"

namespace Game {
namespace {

using Events::GameEvents;
using KelvraCore::Leveling::LevelSystem;
using KelvraCore::Save::SaveSystem;

// A NaN added to a balance would stay there through later sums. It has to be caught here because
// comparisons with NaN are false, so neither the sign test nor the shortfall test would notice it.
bool IsUsable(double value) {
    if (std::isfinite(value)) return true;
    CurrencySupport::LogError(fmt::format("Money amount must be a finite number => {0}", value));
    return false;
}

}  // namespace

MoneySystem::LevelMoneyData MoneySystem::_level;
double MoneySystem::_startMoney = 0.0;
int32_t MoneySystem::_levelIndex = 0;

std::string MoneySystem::MoneyData::ToString() const {
    return fmt::format("Current: {0}, TotalEarn: {1}, TotalSpend: {2}", currentMoney, totalEarn,
                       totalSpend);
}

const MoneySystem::MoneyData& MoneySystem::Current() {
    // Editable creates a missing record, which a plain read must not do. The static zero record
    // gives the returned reference something that outlives the call.
    static const MoneyData none{};
    const MoneyData* record = _level.moneyData.Find(_levelIndex);
    return record ? *record : none;
}

void MoneySystem::Earn(double value, std::string_view source, bool isCheat) {
    if (!IsUsable(value)) return;
    if (value < 0.0) {
        Spend(-value, source, isCheat);
        return;
    }
    MoneyData& record = Editable();
    record.currentMoney += value;
    record.totalEarn += value;
    GameEvents::OnMoneyChanged.Invoke(record.currentMoney);
    Save();
    ReportTransaction(value, source, isCheat);
}

void MoneySystem::Spend(double value, std::string_view source, bool isCheat) {
    if (!IsUsable(value)) return;
    if (value < 0.0) {
        Earn(-value, source, isCheat);
        return;
    }
    MoneyData& record = Editable();
    const double left = record.currentMoney - value;
    if (left < 0.0) {
        CurrencySupport::LogError(fmt::format("Money can't be under '0' => {0}", left));
        // Spending 50 from a balance of 30 logs -20, then takes 30, leaves 0, adds 30 to the total
        // spent and reports -30.
        value = record.currentMoney;
    }
    record.currentMoney -= value;
    record.totalSpend += value;
    GameEvents::OnMoneyChanged.Invoke(record.currentMoney);
    Save();
    ReportTransaction(-value, source, isCheat);
    // Raised for cheats too, and also when the amount was capped; listeners get the source, not
    // the amount.
    GameEvents::OnMoneySpent.Invoke(source);
}

void MoneySystem::ReportTransaction(double amount, std::string_view source, bool isCheat) {
    // Spend has already added its amount to the total, so the spending that reaches the limit is
    // itself not reported. Later earnings of that level are held back as well.
    if (isCheat || LevelTotalSpend() >= TRANSACTION_SPEND_LIMIT) return;
    Analytics::MorvaneEvents::Transaction(
        TRANSACTION_TYPE, CurrencySupport::ToNearestAmount(amount),
        CurrencySupport::ToWholeAmount(LevelCurrentMoney()), source);
}

void MoneySystem::Reset() {
    // Touches only the current level and also restarts its totals: a start money of 100 gives a
    // balance of 100, 100 earned and 0 spent.
    Editable() = MoneyData::Default(_startMoney);
    GameEvents::OnMoneyChanged.Invoke(LevelCurrentMoney());
    Save();
}

void MoneySystem::Save() {
    SaveSystem::Save(LEVEL_SAVE_KEY, _level);
}

void MoneySystem::Configure() {
    LevelSystem::OnLevelIndexChanged.AddListener(&MoneySystem::OnLevelIndexChanged);
}

void MoneySystem::OnLevelIndexChanged() {
    // A negative start would open the level in debt.
    _startMoney =
        KelvraCore::Remote::Ranges::OrDefault(KelvraCore::Remote::RemoteManager::GetStartMoney(),
                                              KelvraCore::Remote::Keys::START_MONEY, {0});
    // Set before the steps below, which use it to choose the record.
    _levelIndex = LevelSystem::LevelIndex();
    _level = SaveSystem::LoadStruct(LEVEL_SAVE_KEY, LevelMoneyData::Default());
    ConvertOldSave();
    // Checked after the conversion, so that a balance just moved into index 0 is kept and not
    // covered by the start money.
    if (!_level.moneyData.ContainsKey(_levelIndex)) {
        _level.moneyData.Add(_levelIndex, MoneyData::Default(_startMoney));
        Save();
    }
}

void MoneySystem::ConvertOldSave() {
    if (_levelIndex != 0) return;
    const MoneyData old = SaveSystem::LoadStruct(OLD_SAVE_KEY, MoneyData::Default(_startMoney));
    // A fresh install reads the default, whose total spend is 0, and so never converts.
    if (old.currentMoney > 0.0 && old.totalSpend > 0.0 && old.totalEarn > 0.0) {
        _level.moneyData.Set(0, old);
        // The new record is saved before the old one is overwritten. If the game stops between the
        // two, the old balance is still there to be converted at the next load.
        Save();
        // The -1 values fail the test above, which keeps later loads from moving the balance
        // again.
        SaveSystem::Save(OLD_SAVE_KEY, MoneyData{-1.0, -1.0, -1.0});
    }
}

void MoneySystem::ResetState() {
    LevelSystem::OnLevelIndexChanged.RemoveListener(&MoneySystem::OnLevelIndexChanged);
    // Only memory is cleared. The saved records stay and are read again at the next
    // OnLevelIndexChanged.
    _level = {};
    _startMoney = 0.0;
    _levelIndex = 0;
}

}  // namespace Game
