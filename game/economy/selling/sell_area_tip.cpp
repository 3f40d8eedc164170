/*
 * Shows what the dragged group would bring, scaled by its distance to the sell area. TipControl is
 * called throughout a drag and refreshes the texts through SetTexts when the group's leveling
 * index changes; two events hide the tip again. Hiding keeps the texts and the index they belong
 * to.
 */
#include "game/economy/selling/sell_area_tip.h"

#include <algorithm>
#include <string>

#include "core/extensions/numeric_extensions.h"
#include "game/economy/jelly_market.h"
#include "game/economy/money/currency_support.h"
#include "game/events/agent_events.h"
#include "game/events/game_events.h"

namespace Game {

using Events::AgentEvents;
using Events::GameEvents;
using KelvraCore::Extensions::NumericExtensions::Remap;
using KelvraCore::Extensions::NumericExtensions::ShortenNumber;

void SellAreaTip::InstanceAwake() {
    // Remembered before SetTexts first moves the line, since that overwrites the height with 0 for
    // groups without diamonds.
    if (moneyCountText) _moneyRowY = moneyCountText->transform().localPosition.y;
    Hide();
}

void SellAreaTip::OnEnable() {
    GameEvents::OnAgentGroupBeforeSold.AddListener(this, &SellAreaTip::Hide);
    AgentEvents::OnAgentInputEnd.AddListener(this, &SellAreaTip::Hide);
}

void SellAreaTip::OnDisable() {
    GameEvents::OnAgentGroupBeforeSold.RemoveListener(this, &SellAreaTip::Hide);
    AgentEvents::OnAgentInputEnd.RemoveListener(this, &SellAreaTip::Hide);
}

void SellAreaTip::TipControl(float distance, int levelingIndex) {
    if (!holder) return;
    if (distance > MAX_DISTANCE) {
        Hide();
        return;
    }
    // Halfway, at distance 9, the size is 0.5. Closer than 8 the remapped value would pass 1, so
    // the clamp holds it at full size.
    const float size = std::clamp(Remap(distance, MIN_DISTANCE, MAX_DISTANCE, 1.f, 0.f), 0.f, 1.f);
    holder->localScale = {size, size, size};
    // Called every frame of a drag: the texts change only with the group.
    if (levelingIndex != _shownLevelingIndex) SetTexts(levelingIndex);
    holder->gameObject().SetActive(true);
}

void SellAreaTip::SetTexts(int levelingIndex) {
    auto* leveling = JellyPrices::Instance();
    // Leaves before the index is noted, so the next call tries again.
    if (!leveling) return;
    _shownLevelingIndex = levelingIndex;
    // The whole amount a sale pays.
    const double price = CurrencySupport::RoundToWhole(leveling->GetSellPrice(levelingIndex));
    if (moneyCountText) moneyCountText->text = "$" + ShortenNumber(price, false);
    const int64_t diamonds = leveling->GetDiamondEarning(levelingIndex);
    if (diamondHolder) diamondHolder->SetActive(diamonds > 0);
    if (moneyCountText)
        moneyCountText->transform().localPosition.y = diamonds > 0 ? _moneyRowY : 0.f;
    if (diamondCountText && diamonds > 0) diamondCountText->text = std::to_string(diamonds);
}

void SellAreaTip::Hide() {
    if (holder) holder->gameObject().SetActive(false);
}

bool SellAreaTip::IsShown() const {
    return holder && holder->gameObject().activeSelf();
}

}  // namespace Game
