#pragma once

#include <cstdint>
#include <string_view>

#include "core/events/event_handler.h"
#include "game/events/ui_on_off.h"

namespace Game::MajorUpgrades {
enum class MajorUpgradeKey : int32_t;
}

namespace Game::Events {

// Level, economy, area, purchase, merge, sale and major-upgrade notifications.
struct GameEvents {
    template <typename... Args>
    using Event = KelvraCore::EventSystem::EventHandler<Args...>;
    using MajorUpgradeKey = Game::MajorUpgrades::MajorUpgradeKey;

    static inline Event<> OnLevelStarted;
    static inline Event<> OnLevelCompleted;
    static inline Event<> OnLevelFailed;
    static inline Event<UIOnOffParams> OnUIOnOffEvent;
    static inline Event<double> OnMoneyChanged;          // the level's money after the change
    static inline Event<std::string_view> OnMoneySpent;  // after a spend: what it paid for
    static inline Event<int64_t> OnDiamondChanged;       // the diamond balance after the change
    static inline Event<> OnAreaExpanded;
    static inline Event<> OnAreaExpandValuesCreated;
    static inline Event<> OnAgentGroupPurchased;
    static inline Event<> OnAreaFullCantBuy;
    static inline Event<> OnAgentGroupsMerged;
    static inline Event<> OnAgentGroupBeforeSold;
    static inline Event<int> OnAgentGroupAfterSold;  // leveling index of the sold group
    static inline Event<MajorUpgradeKey> OnMajorUpgradeUnlocked;
    static inline Event<MajorUpgradeKey> OnMajorUpgradeUpgraded;
};

}  // namespace Game::Events
