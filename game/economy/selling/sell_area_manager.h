#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/singleton/singleton.h"
#include "game/economy/selling/sell_area_save.h"
#include "platform/engine/math.h"

namespace Game {

// The sell area: a circle on the play area where a resting group of jellies is sold as a whole.
// The job controller finds the groups inside it; the group manager lets a group go and calls
// Sold, which pays money (and from some levels on diamonds), applies the critical-sale and
// bonus-diamond upgrades, shows the floating income texts and keeps the level's sale statistics.
// One per game scene.
class SellAreaManager : public Singleton<SellAreaManager> {
public:
    // --- authored settings
    float sellAreaRadius = 1.3f;  // before scaling with the area
    int minAgentCount = 3;        // jellies of a group that must stand inside to sell it
    // Anchors, children of the sell area.
    Engine::Transform* textPoint = nullptr;
    Engine::Transform* bonusAndCriticalTextPoint = nullptr;
    Engine::Transform* bonusOrCriticalEndPoint = nullptr;
    Engine::Transform* bonusAndCriticalEndPoint = nullptr;
    Engine::Color normalMoneyColor = Engine::Color::FromBytes(140, 255, 110);
    Engine::Color criticalMoneyColor = Engine::Color::FromBytes(255, 176, 40);
    Engine::Color normalDiamondColor = Engine::Color::FromBytes(120, 226, 255);
    Engine::Color bonusDiamondColor = Engine::Color::FromBytes(255, 120, 230);

    // --- upgrade effects, set by the major upgrades once they exist
    // The critical-sale chance (0 to 1) while that upgrade is activated; none: not activated.
    std::function<float()> criticalSellChance;
    // The critical-sale multiplier upgrade's current multiplier; none multiplies by 1.
    std::function<float()> criticalSellMultiplier;
    // The bonus-diamond chance (0 to 1) while that upgrade is activated; none: not activated.
    std::function<float()> bonusDiamondChance;
    // The sell-multiplier offer: asked with every sale whether it opens now; when it answers true
    // it has taken the sale and pays it later through ExecuteSell with the chosen multiplier.
    // None: every sale pays at once.
    std::function<bool(double money, int64_t diamond, int levelingIndex)> sellMultiplierOffer;

    static constexpr const char* SOURCE_FORMAT = "sold_slime_level_{0}";
    static constexpr const char* BONUS_SUFFIX = "_bonus";

    // --- read by the sale check every frame
    Engine::Vector2 SellAreaPosition() const;
    float SellAreaRadius() const { return _sellAreaRadius; }
    int MinAgentCount() const { return minAgentCount; }
    bool CanSell() const { return _canSell; }

    int ReachedLevelingIndex() const;
    int SoldCount(int levelingIndex) const;

    // A group of this leveling index has been sold.
    void Sold(int levelingIndex);
    // Pays one sale, multiplied by the sell-multiplier offer's choice (1 for a plain sale).
    void ExecuteSell(double money, int64_t diamond, float multiplyAmount, int levelingIndex);
    // No more sales (developer benchmark).
    void StopSell() { _canSell = false; }
    double CalculateEarnedMoney(int levelingIndex) const;

    // "sold_slime_level_<levelingIndex + 1>".
    static std::string SaleName(int levelingIndex);
    // The money source: the sale name, plus "_x" and the multiplier ("0.##") above 1.
    static std::string MoneySource(int levelingIndex, float multiplyAmount);

    // Follows the area's scale factor.
    void OnAreaExpanded();

protected:
    void InstanceAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { _canSell = true; }

private:
    SellAreaSave& Save();
    Engine::Vector3 LocalAnchor(const Engine::Transform* anchor, const char* name) const;
    void ShowInformationText(double money, bool critical);
    void ShowEarningText(double money, int64_t diamonds, Engine::Color diamondColor, bool critical);
    enum class Banner { Critical, BonusDiamond, Both };
    void ShowBanner(Banner banner, float criticalMultiplier);
    void RecordSale(int levelingIndex);

    float _sellAreaRadius = 0.f;
    bool _canSell = false;
    std::unique_ptr<SellAreaSave> _sellAreaSave;
};

}  // namespace Game
