#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/major_upgrades/major_upgrade_key.h"

// The game's report vocabulary for the publisher's analytics. Each operation sends exactly one
// call with fixed event names and parameter keys, which the dashboards depend on character for
// character; nothing at all is sent while creative mode is on. Custom events and transactions
// carry the progress level (FakeLeveler) as their level.
namespace Game::Analytics {

// An enumeration reported by name: EnumName(key), found next to the enumeration, gives it.
template <class Key>
concept NamedEnum = std::is_enum_v<Key> && requires(Key key) {
    { EnumName(key) } -> std::convertible_to<std::string>;
};

class MorvaneEvents {
public:
    static void LevelStarted();
    static void LevelCompleted();
    static void FakeLevelStarted(int level);
    static void FakeLevelCompleted(int level);
    static void Transaction(std::string_view type, int64_t amount, int64_t finalAmount,
                            std::string_view source);
    static void NewColorUnlocked(int colorLevel);
    static void RewardedTapped(std::string_view item, std::string_view callSource);
    static void RewardedSuccessful(std::string_view item, std::string_view callSource);
    static void RewardedFailed(std::string_view item, std::string_view callSource);
    static void FreeAddJelly(int count);
    static void SellMultiplier(std::string_view type, float multiplyAmount, int levelingIndex,
                               double totalEarning);
    static void AreaExpanded(int areaIndex, int capacity);
    static void LevelFullyFilled(int population, int capacity);
    static void ElevatorFeature(std::string_view type, std::string_view gifts);
    static void BoxWithStickFeature(std::string_view type, std::string_view gifts);
    static void NoMoneyHelp(int totalHelpCount);
    static void OnMajorUpgradeUnlocked(MajorUpgrades::MajorUpgradeKey key);
    static void OnMajorUpgradeUpgraded(MajorUpgrades::MajorUpgradeKey key, int level, int diamond);
    static void MajorUpgradesAddJellyFreeColoring();
    static void MajorUpgradesAddJellyFreeLeveling();
    static void MajorUpgradeBonusDiamond(int count);
    static void MajorUpgradeCriticalSell(float criticalMultiplier);

    // The pop-up keys report their names; any enumeration with an EnumName serves.
    template <NamedEnum PopUpKey>
    static void PopupShown(PopUpKey key) {
        SendPopup("popup_shown", EnumName(key));
    }
    template <NamedEnum PopUpKey>
    static void PopupNoThanks(PopUpKey key) {
        SendPopup("popup_no_thanks", EnumName(key));
    }

private:
    static void SendPopup(std::string_view eventName, const std::string& popupName);
};

}  // namespace Game::Analytics
