/*
 * Defines the upgrade types that the shared template turns into working rows. Each type supplies
 * its key, its texts, the name its purchases are booked under and the conversion of a level's
 * value into an effect. When a level is entered the template calls ApplyValue, and the effect
 * functions read the stored result later through the type's getter. Four types are plain percent
 * chances and take that conversion from MajorUpgradeChanceKind; the other three bring their own.
 */
#pragma once

#include <string>

#include "game/major_upgrades/major_upgrade_kind.h"

// The seven upgrades of the upgrade page.
namespace Game::MajorUpgrades {

// Buys a jelly group on a timer (see AutoAddJelly); its switch pauses it.
class MajorUpgradeAddJellyAutoBuy : public MajorUpgradeKind<MajorUpgradeAddJellyAutoBuy, true> {
public:
    static constexpr MajorUpgradeKey KEY = MajorUpgradeKey::AddJellyAutoBuy;
    static constexpr const char* TITLE = "Auto Click";
    static constexpr const char* INFO = "Clicks \u2018Add Jelly\u2019 for you.";
    // The template passes this to Unlock and Upgrade when the row's buttons are pressed.
    static constexpr const char* SOURCE = "MajorUpgrade_AddJellyAutoBuy";
    // Names the stored switch position. With a different text the old choice is no longer found
    // and the switch reads as on.
    static constexpr const char* SAVE_KEY = "MajorUpgradeAddJellyAutoBuy_toggleValue";

    // The interval in seconds, as the row's text shows it, so a smaller value means buying more
    // often. It is 0 until a level has been applied.
    float AutoBuyRate() const { return _autoBuyRate; }
    // Tells only the switch position, which is on by default even before the upgrade is bought.
    bool IsToggleEnabled() const { return _isToggleEnabled; }
    // A value of 2.5 is shown as "2.5 sec.".
    static std::string ValueText(float value) { return ValueNumber(value) + " sec."; }
    void ApplyValue(float value) { _autoBuyRate = value; }

protected:
    void Start() override;
    void InstanceDestroy() override;
    void InitCompleted() override;

private:
    void ToggleClicked(bool value);

    float _autoBuyRate = 0.f;
    bool _isToggleEnabled = true;
};

// The row speaks of an extra jelly, while the chance itself is handed to AgentGroupManager as
// freeColoringChance.
class MajorUpgradeAddJellyFreeColoringChance
    : public MajorUpgradeChanceKind<MajorUpgradeAddJellyFreeColoringChance> {
public:
    static constexpr MajorUpgradeKey KEY = MajorUpgradeKey::AddJellyFreeColoringChance;
    static constexpr const char* TITLE = "Add More Jelly";
    static constexpr const char* INFO =
        "Increases chance of getting +1 jelly from \u2018Add Jelly\u2019.";
    static constexpr const char* SOURCE = "MajorUpgrade_AddJellyFreeColoringChance";
};

// The row promises a Bronze Jelly; the chance is handed to AgentGroupManager as
// freeLevelingChance.
class MajorUpgradeAddJellyFreeLevelingChance
    : public MajorUpgradeChanceKind<MajorUpgradeAddJellyFreeLevelingChance> {
public:
    static constexpr MajorUpgradeKey KEY = MajorUpgradeKey::AddJellyFreeLevelingChance;
    static constexpr const char* TITLE = "Spawn Precious Jelly";
    static constexpr const char* INFO =
        "Increases chance of getting +1 Bronze Jelly from \u2018Add Jelly\u2019.";
    static constexpr const char* SOURCE = "MajorUpgrade_AddJellyFreeLevelingChance";
};

// Read by the sale area as bonusDiamondChance. A level value of 5 is shown as "%5" and stored as
// 0.05.
class MajorUpgradeBonusDiamondChance
    : public MajorUpgradeChanceKind<MajorUpgradeBonusDiamondChance> {
public:
    static constexpr MajorUpgradeKey KEY = MajorUpgradeKey::BonusDiamondChance;
    static constexpr const char* TITLE = "More Diamond";
    static constexpr const char* INFO =
        "Increases chance of getting 1 more diamond from selling jelly.";
    static constexpr const char* SOURCE = "MajorUpgrade_BonusDiamondChance";
};

// Decides how often a sale is critical; by how much it then pays is held separately by
// MajorUpgradeCriticalSellMultiplier.
class MajorUpgradeCriticalSellChance
    : public MajorUpgradeChanceKind<MajorUpgradeCriticalSellChance> {
public:
    static constexpr MajorUpgradeKey KEY = MajorUpgradeKey::CriticalSellChance;
    static constexpr const char* TITLE = "Increased Income Chance";
    static constexpr const char* INFO =
        "Increases chance of multiplying income from selling jelly.";
    static constexpr const char* SOURCE = "MajorUpgrade_CriticalSellChance";
};

// The critical sale's multiplier; even while locked it holds the first level's value.
class MajorUpgradeCriticalSellMultiplier
    : public MajorUpgradeKind<MajorUpgradeCriticalSellMultiplier> {
public:
    static constexpr MajorUpgradeKey KEY = MajorUpgradeKey::CriticalSellMultiplier;
    static constexpr const char* TITLE = "Increased Income Multiplier";
    static constexpr const char* INFO =
        "Get more money from Increased Income. Increases the multiplier.";
    static constexpr const char* SOURCE = "MajorUpgrade_CriticalSellMultiplier";

    // Used without asking whether the upgrade is bought, so the chance upgrade has a multiplier to
    // work with on its own.
    float Multiplier() const { return _multiplier; }
    static std::string ValueText(float value) { return "x" + ValueNumber(value); }
    // Stored as it comes, without the division by 100 that the percent types use: 2 means double
    // income.
    void ApplyValue(float value) { _multiplier = value; }

protected:
    void InitCompleted() override;

private:
    float _multiplier = 0.f;
};

// Has a percent value like the chance types but is a reduction and not a chance, so it has its own
// getter and a minus sign in its text.
class MajorUpgradeExpandCostDiscount : public MajorUpgradeKind<MajorUpgradeExpandCostDiscount> {
public:
    static constexpr MajorUpgradeKey KEY = MajorUpgradeKey::ExpandCostDiscount;
    static constexpr const char* TITLE = "Expand Discount";
    static constexpr const char* INFO = "Expand capacity costs less.";
    static constexpr const char* SOURCE = "MajorUpgrade_ExpandCostDiscount";

    float Percent01() const { return _percent01; }
    // A value of 25 is shown as "%-25", while ApplyValue stores the same level as 0.25.
    static std::string ValueText(float value) { return "%-" + ValueNumber(value); }
    void ApplyValue(float value) { _percent01 = value * 0.01f; }

private:
    float _percent01 = 0.f;
};

}  // namespace Game::MajorUpgrades
