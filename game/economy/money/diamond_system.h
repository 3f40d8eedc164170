#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "core/save/save_keys.h"
#include "platform/json/fields.h"

namespace Game {

// The diamonds: one global balance of whole diamonds, kept across levels. Every change raises
// GameEvents::OnDiamondChanged, is saved at once and, unless it is a cheat, is reported to
// analytics. Main thread only.
class DiamondSystem {
public:
    struct DiamondData {
        int64_t current = 0;
        int64_t totalEarn = 0;
        int64_t totalSpend = 0;

        static DiamondData Default() { return {}; }
        // "Current: {0}, TotalEarn: {1}, TotalSpend: {2}", for logs.
        std::string ToString() const;

        bool operator==(const DiamondData&) const = default;
        static constexpr auto JsonFields() {
            using Engine::Json::Field;
            return std::tuple{Field{"current", &DiamondData::current},
                              Field{"totalEarn", &DiamondData::totalEarn},
                              Field{"totalSpend", &DiamondData::totalSpend}};
        }
    };

    static constexpr const char* TRANSACTION_TYPE = "diamond";
    static constexpr KelvraCore::Save::SaveKeys SAVE_KEY = KelvraCore::Save::SaveKeys::Diamond;

    // Writes change only the field and raise nothing.
    static int64_t Current() { return _data.current; }
    static void SetCurrent(int64_t value) { _data.current = value; }
    static int64_t TotalEarn() { return _data.totalEarn; }
    static void SetTotalEarn(int64_t value) { _data.totalEarn = value; }
    static int64_t TotalSpend() { return _data.totalSpend; }
    static void SetTotalSpend(int64_t value) { _data.totalSpend = value; }

    // A negative earning spends its magnitude and a negative spending earns it. Sums stop at the
    // ends of the 64-bit range rather than wrapping round.
    static void Earn(int64_t value, std::string_view source, bool isCheat = false);
    // More than the balance spends only the balance, after logging the shortfall.
    static void Spend(int64_t value, std::string_view source, bool isCheat = false);
    // All three fields back to 0; no transaction is reported.
    static void Reset();
    static void Save();

    // Start-up: follows the level system's changes of level index.
    static void Configure();
    // Diamonds do not depend on the level: this only refreshes the copy in memory from the save.
    static void OnLevelIndexChanged();

    static const DiamondData& Data() { return _data; }

    // Forgets everything, as at process start (tests).
    static void ResetState();

private:
    static void ReportTransaction(int64_t amount, std::string_view source, bool isCheat);

    static DiamondData _data;  // defined with the code: the record must be complete first
};

}  // namespace Game
