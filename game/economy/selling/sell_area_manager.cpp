/*
 * Prices a sold group, pays it and shows what was paid. Sold is the entry: it gets the money and
 * diamonds from JellyPrices, offers the sale to the sellMultiplierOffer hook and, unless the hook
 * keeps it, goes on to ExecuteSell. A kept sale comes back later through ExecuteSell with a
 * multiplier, so both routes share the chance rolls, the earnings, the floating texts and
 * RecordSale. The before-sold event fires in Sold and the after-sold event in ExecuteSell, so for
 * a kept sale the two can lie far apart.
 */
#include "game/economy/selling/sell_area_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "core/extensions/numeric_extensions.h"
#include "core/leveling/level_system.h"
#include "core/pooling/pooling_system.h"
#include "core/vibrations/vibration_system.h"
#include "game/analytics/morvane_events.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/jelly_market.h"
#include "game/economy/money/currency_support.h"
#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "game/economy/upgrade_chance.h"
#include "game/events/agent_events.h"
#include "game/events/game_events.h"
#include "game/ui/floating_texts/bonus_or_critical_text.h"
#include "game/ui/floating_texts/earning_text.h"
#include "game/ui/floating_texts/information_text.h"
#include "platform/engine/log.h"

namespace Game {

using Analytics::MorvaneEvents;
using Events::AgentEvents;
using Events::GameEvents;
using KelvraCore::Extensions::NumericExtensions::ShortenNumber;
using KelvraCore::Pooling::PoolingSystem;
using KelvraCore::Pooling::PoolTags;

namespace {

std::string MoneyText(double money) {
    return "$" + ShortenNumber(money, false);
}

// "0.##": at most two decimals, no trailing zeros.
std::string TwoDecimalsAtMost(float value) {
    // The fixed two decimals put a dot in the text, and the trimming of zeros stops there at the
    // latest: 10.00 becomes "10." and then "10", not "1".
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// The floating text component of a pooled copy; a copy without one goes straight back.
template <class T>
T* TextOf(Engine::GameObject& copy) {
    // The caller has to stop on null: by then the copy is back in the pool and no longer the
    // caller's to use.
    if (auto* text = copy.GetComponent<T>()) return text;
    Engine::Log::Error(copy.name() + " has no floating text component");
    PoolingSystem::ReturnToPool(copy);
    return nullptr;
}

}  // namespace

void SellAreaManager::InstanceAwake() {
    // Creates the record early, because the const getters cannot do so and answer 0 while it does
    // not exist.
    Save();
}

void SellAreaManager::OnEnable() {
    GameEvents::OnAreaExpanded.AddListener(this, &SellAreaManager::OnAreaExpanded);
    GameEvents::OnAreaExpandValuesCreated.AddListener(this, &SellAreaManager::OnAreaExpanded);
}

void SellAreaManager::OnDisable() {
    GameEvents::OnAreaExpanded.RemoveListener(this, &SellAreaManager::OnAreaExpanded);
    GameEvents::OnAreaExpandValuesCreated.RemoveListener(this, &SellAreaManager::OnAreaExpanded);
}

void SellAreaManager::OnAreaExpanded() {
    auto* area = AreaExpandingManager::Instance();
    // Worked out from the authored radius rather than the previous result, so repeated events do
    // not add up: 2 at a scale of 1.5 gives 3 each time.
    _sellAreaRadius = sellAreaRadius * (area ? area->ScaleFactor() : 1.f);
}

SellAreaSave& SellAreaManager::Save() {
    if (!_sellAreaSave)
        _sellAreaSave = std::make_unique<SellAreaSave>(KelvraCore::Leveling::LevelSystem::Level());
    return *_sellAreaSave;
}

Engine::Vector2 SellAreaManager::SellAreaPosition() const {
    const Engine::Vector3 p = transform().GetPosition();
    return {p.x, p.y};
}

int SellAreaManager::ReachedLevelingIndex() const {
    return _sellAreaSave ? _sellAreaSave->ReachedLevelingIndex() : 0;
}

int SellAreaManager::SoldCount(int levelingIndex) const {
    return _sellAreaSave ? _sellAreaSave->SoldCount(levelingIndex) : 0;
}

double SellAreaManager::CalculateEarnedMoney(int levelingIndex) const {
    auto* leveling = JellyPrices::Instance();
    return leveling ? leveling->GetSellPrice(levelingIndex) : 0.0;
}

std::string SellAreaManager::SaleName(int levelingIndex) {
    // Leveling indices start at 0 but the names start at 1.
    return fmt::format(SOURCE_FORMAT, levelingIndex + 1);
}

std::string SellAreaManager::MoneySource(int levelingIndex, float multiplyAmount) {
    std::string source = SaleName(levelingIndex);
    // A multiplier of 2.5 adds "_x2.5" to the source, while a plain sale at 1 keeps the bare name.
    if (multiplyAmount > 1.f) source += "_x" + TwoDecimalsAtMost(multiplyAmount);
    return source;
}

void SellAreaManager::Sold(int levelingIndex) {
    if (!_canSell) return;
    auto* leveling = JellyPrices::Instance();
    // Checked before the first event, so listeners do not hear of a sale that cannot be priced.
    if (!leveling) {
        Engine::Log::Error("SellAreaManager: no jelly leveling manager to price the sale");
        return;
    }
    GameEvents::OnAgentGroupBeforeSold.Invoke();
    KelvraCore::Vibrations::VibrationSystem::Play(KelvraCore::Vibrations::VibrationKeys::Sell);
    const double money = leveling->GetSellPrice(levelingIndex);
    const int64_t diamond = leveling->GetDiamondEarning(levelingIndex);
    // The sell-multiplier offer may keep this sale to pay it multiplied later.
    if (sellMultiplierOffer && sellMultiplierOffer(money, diamond, levelingIndex)) return;
    // A kept sale does not get here, so it is recorded and announced as sold when the offer calls
    // ExecuteSell.
    ExecuteSell(money, diamond, 1.f, levelingIndex);
}

void SellAreaManager::ExecuteSell(double money, int64_t diamond, float multiplyAmount,
                                  int levelingIndex) {
    // Part diamonds are dropped: 3 at x1.5 is 4.5 and pays 4. The critical multiplier below
    // applies to the money alone.
    const int32_t d = static_cast<int32_t>(std::floor(float(diamond) * multiplyAmount));
    double m = money * double(multiplyAmount);

    // An unset chance function means no critical sale.
    const bool critical = criticalSellChance && PassesChance(criticalSellChance());
    float k = 1.f;
    if (critical) {
        k = criticalSellMultiplier ? criticalSellMultiplier() : 1.f;
        // The critical multiplier comes on top of the offer's: 100 at x2 with a critical of 1.5
        // pays 300.
        m *= double(k);
        MorvaneEvents::MajorUpgradeCriticalSell(k);
    }

    // Paid in whole money, so that the text shows exactly what the balance and the log receive.
    m = CurrencySupport::RoundToWhole(m);

    const std::string name = SaleName(levelingIndex);
    // The multiplier is named in the money's source; the diamonds below go under the plain sale
    // name.
    MoneySystem::Earn(m, MoneySource(levelingIndex, multiplyAmount), false);

    // Without diamonds there is nothing to double, so the bonus chance is not rolled.
    if (d <= 0) {
        ShowInformationText(m, critical);
        if (critical) ShowBanner(Banner::Critical, k);
    } else {
        const bool bonus = bonusDiamondChance && PassesChance(bonusDiamondChance());
        if (bonus) {
            MorvaneEvents::MajorUpgradeBonusDiamond(d);
            // The bonus is a second payment of the same size under its own source name: 4 diamonds
            // are earned as 4 and 4, and the text shows 8. The sum for the text is widened to 64
            // bits first, so doubling a large amount cannot overflow.
            DiamondSystem::Earn(d, name + BONUS_SUFFIX, false);
            DiamondSystem::Earn(d, name, false);
            ShowEarningText(m, int64_t(d) * 2, bonusDiamondColor, critical);
            ShowBanner(critical ? Banner::Both : Banner::BonusDiamond, k);
        } else {
            DiamondSystem::Earn(d, name, false);
            ShowEarningText(m, d, normalDiamondColor, critical);
            if (critical) ShowBanner(Banner::Critical, k);
        }
    }

    // Recorded before the final event, so its listeners already find the new sold count and
    // reached index.
    RecordSale(levelingIndex);
    GameEvents::OnAgentGroupAfterSold.Invoke(levelingIndex);
}

void SellAreaManager::RecordSale(int levelingIndex) {
    SellAreaSave& save = Save();
    save.AddSold(levelingIndex);
    if (save.ReachedLevelingIndex() < levelingIndex) {
        Engine::Log::Info(fmt::format("New reached leveling index: {0}", levelingIndex));
        // Stored before the event, so a listener that asks for ReachedLevelingIndex gets the new
        // value. An equal or lower index does not come here.
        save.SetReachedLevelingIndex(levelingIndex);
        AgentEvents::OnNewReachedLevelingIndex.Invoke();
    }
}

Engine::Vector3 SellAreaManager::LocalAnchor(const Engine::Transform* anchor,
                                             const char* name) const {
    if (!anchor) {
        Engine::Log::Error(
            fmt::format("SellAreaManager: no {} set; texts start at the centre", name));
        return {};
    }
    // The texts are placed in this object's own space, so the anchor's world position is
    // converted. This also holds for an anchor that is not a direct child.
    return transform().InverseTransformPoint(anchor->GetPosition());
}

void SellAreaManager::ShowInformationText(double money, bool critical) {
    Engine::GameObject& copy = PoolingSystem::GetPoolObject(PoolTags::InformationText);
    auto* text = TextOf<Kelvra::Helpers::InformationText>(copy);
    if (!text) return;
    // Parented before Execute, because the start position passed there is local to this object.
    text->SetParent(&transform());
    text->SetColor(critical ? criticalMoneyColor : normalMoneyColor);
    text->Execute(MoneyText(money), LocalAnchor(textPoint, "textPoint"));
}

void SellAreaManager::ShowEarningText(double money, int64_t diamonds, Engine::Color diamondColor,
                                      bool critical) {
    Engine::GameObject& copy = PoolingSystem::GetPoolObject(PoolTags::EarningText, &transform());
    auto* text = TextOf<Kelvra::Helpers::EarningText>(copy);
    if (!text) return;
    text->SetColor(critical ? criticalMoneyColor : normalMoneyColor, diamondColor);
    text->Execute(MoneyText(money), std::to_string(diamonds), LocalAnchor(textPoint, "textPoint"));
}

void SellAreaManager::ShowBanner(Banner banner, float criticalMultiplier) {
    Engine::Transform* end =
        banner == Banner::Both ? bonusAndCriticalEndPoint : bonusOrCriticalEndPoint;
    // Checked before a copy is taken, so a missing point leaves the pool untouched.
    if (!bonusAndCriticalTextPoint || !end) {
        Engine::Log::Error("SellAreaManager: the banner's start or end point is not set");
        return;
    }
    Engine::GameObject& copy = PoolingSystem::GetPoolObject(PoolTags::BonusOrCriticalText);
    auto* text = TextOf<Kelvra::Helpers::BonusOrCriticalText>(copy);
    if (!text) return;
    const float endY = end->GetPosition().y;
    switch (banner) {
        case Banner::Critical:
            text->ExecuteCriticalMoneyText(criticalMultiplier, *bonusAndCriticalTextPoint, endY);
            break;
        case Banner::BonusDiamond:
            text->ExecuteBonusDiamondText(*bonusAndCriticalTextPoint, endY);
            break;
        case Banner::Both:
            text->ExecuteBoth(criticalMultiplier, *bonusAndCriticalTextPoint, endY);
            break;
    }
}

}  // namespace Game
