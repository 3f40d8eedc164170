#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "core/helpers/serializable_dictionary.h"
#include "core/save/save_keys.h"
#include "platform/json/fields.h"

namespace Game {

// The money of the game, held per level: every level index keeps its own balance, starting from
// the remote start money the first time the level is entered, so what is earned in one level
// cannot be spent in another. Every change raises GameEvents::OnMoneyChanged, is saved at once
// and, unless it is a cheat, is reported to analytics. Main thread only.
class MoneySystem {
public:
    // One level's balance as saved.
    struct MoneyData {
        double currentMoney = 0.0;
        double totalEarn = 0.0;  // the start money included
        double totalSpend = 0.0;

        static MoneyData Default(double startMoney) { return {startMoney, startMoney, 0.0}; }
        // "Current: {0}, TotalEarn: {1}, TotalSpend: {2}", for logs.
        std::string ToString() const;

        bool operator==(const MoneyData&) const = default;
        static constexpr auto JsonFields() {
            using Engine::Json::Field;
            return std::tuple{Field{"currentMoney", &MoneyData::currentMoney},
                              Field{"totalEarn", &MoneyData::totalEarn},
                              Field{"totalSpend", &MoneyData::totalSpend}};
        }
    };

    // Every level's balance by 0-based level index.
    struct LevelMoneyData {
        KelvraCore::Helpers::SerializableDictionary<int32_t, MoneyData> moneyData;

        static LevelMoneyData Default() { return {}; }

        bool operator==(const LevelMoneyData&) const = default;
        static constexpr auto JsonFields() {
            using Engine::Json::Field;
            return std::tuple{Field{"moneyData", &LevelMoneyData::moneyData}};
        }
    };

    static constexpr const char* TRANSACTION_TYPE = "money";
    static constexpr KelvraCore::Save::SaveKeys LEVEL_SAVE_KEY =
        KelvraCore::Save::SaveKeys::LevelMoney;
    // The single balance of saves made before money was kept per level; read once to move it.
    static constexpr KelvraCore::Save::SaveKeys OLD_SAVE_KEY = KelvraCore::Save::SaveKeys::Money;
    // Once the level's total spend reaches 2^63 it no longer fits analytics' 64-bit amounts, and
    // its transactions stop.
    static constexpr double TRANSACTION_SPEND_LIMIT = 9223372036854775808.0;  // 2^63

    // The current level's record. Reads give 0 before a level index has been set; a write creates
    // the record when it is missing. Writes change only the field and raise nothing.
    static double LevelCurrentMoney() { return Current().currentMoney; }
    static void SetLevelCurrentMoney(double value) { Editable().currentMoney = value; }
    static double LevelTotalEarn() { return Current().totalEarn; }
    static void SetLevelTotalEarn(double value) { Editable().totalEarn = value; }
    static double LevelTotalSpend() { return Current().totalSpend; }
    static void SetLevelTotalSpend(double value) { Editable().totalSpend = value; }

    // A negative earning spends its magnitude and a negative spending earns it, so the sign of a
    // change always decides its direction. A value that is not a finite number is refused (logged).
    static void Earn(double value, std::string_view source, bool isCheat = false);
    // More than the balance spends only the balance, after logging the shortfall.
    static void Spend(double value, std::string_view source, bool isCheat = false);
    // Puts the current level back to the start money; no transaction is reported.
    static void Reset();
    static void Save();

    // Start-up: follows the level system's changes of level index.
    static void Configure();
    // Switches to the level's balance, creating it from the start money the first time.
    static void OnLevelIndexChanged();
    // Moves the single balance of an old save into level index 0, once.
    static void ConvertOldSave();

    static int32_t LevelIndex() { return _levelIndex; }
    static double StartMoney() { return _startMoney; }
    static const LevelMoneyData& Level() { return _level; }

    // Forgets everything, as at process start (tests).
    static void ResetState();

private:
    static const MoneyData& Current();
    static MoneyData& Editable() { return _level.moneyData[_levelIndex]; }
    static void ReportTransaction(double amount, std::string_view source, bool isCheat);

    // Defined with the code: the records must be complete first.
    static LevelMoneyData _level;
    static double _startMoney;
    static int32_t _levelIndex;
};

}  // namespace Game
