/*
 * Drives the button that buys a jelly group. Money changes set its price and whether it can be
 * pressed, while the number of addable groups, capped by the area level, sets how many groups the
 * free reward asks for. Start and EnableButton refresh the price directly instead of waiting for a
 * money event. A tutorial can also fix the colouring index of the next paid purchase, with -1
 * meaning that none is fixed.
 */
#include "game/economy/buttons/add_jelly_button.h"

#include <algorithm>

#include "core/remote/remote_manager.h"
#include "core/remote/remote_ranges.h"
#include "game/analytics/morvane_events.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/jelly_market.h"
#include "game/economy/money/money_system.h"
#include "game/events/agent_events.h"
#include "game/events/game_events.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "platform/tween/tween_options.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace Game {

using Events::AgentEvents;
using Events::GameEvents;

void SetButtonHint(Engine::Tween& hintTween, Engine::UI::RectTransform* hint, bool isActive) {
    // Killed before anything else, so showing a hint twice restarts the loop instead of running
    // two on the same rect.
    hintTween.Kill();
    if (!hint) return;
    hint->gameObject().SetActive(isActive);
    if (!isActive) return;
    // A stopped loop can leave the hint partway, so the start height is set again; otherwise the
    // next loop would swing over a shorter path.
    hint->anchoredPosition = {0.f, 100.f};
    hintTween = Engine::Tweens::AnchorPosY(*hint, 0.f, 0.5f)
                    .SetEase(Engine::Ease::OutBack)
                    .SetLoops(Engine::kEndlessLoops, Engine::LoopType::Yoyo);
}

void AddJellyButton::InstanceAwake() {
    namespace Remote = KelvraCore::Remote;
    const auto params = Remote::RemoteManager::GetFreeButtonsParams();
    const auto defaults = Remote::FreeButtonsRemoteParams::Default();
    // Seconds of level time; the badge cannot come before the level starts.
    const int32_t firstShowTime =
        Remote::Ranges::OrDefault(params.addJellyFirstShowTime, defaults.addJellyFirstShowTime, {0},
                                  Remote::Keys::FREE_BUTTONS_PARAMS, "addJellyFirstShowTime");
    const int32_t showFrequency =
        Remote::Ranges::OrDefault(params.addJellyShowFrequency, defaults.addJellyShowFrequency, {0},
                                  Remote::Keys::FREE_BUTTONS_PARAMS, "addJellyShowFrequency");
    if (costlyExtendedButton)
        costlyExtendedButton->FreeButtonInit(params.addJellyEnabled, firstShowTime, showFrequency);
}

void AddJellyButton::OnEnable() {
    GameEvents::OnMoneyChanged.AddListener(this, &AddJellyButton::OnMoneyChanged);
    AgentEvents::OnCountOfAddableGroupsChanged.AddListener(
        this, &AddJellyButton::OnCountOfAddableGroupsChanged);
}

void AddJellyButton::OnDisable() {
    GameEvents::OnMoneyChanged.RemoveListener(this, &AddJellyButton::OnMoneyChanged);
    AgentEvents::OnCountOfAddableGroupsChanged.RemoveListener(
        this, &AddJellyButton::OnCountOfAddableGroupsChanged);
    // The hint loops without end, so it has to be stopped here rather than left to finish.
    _purchaseAgentGroupTutorialTween.Kill();
}

void AddJellyButton::Start() {
    OnMoneyChanged(MoneySystem::LevelCurrentMoney());
}

void AddJellyButton::OnMoneyChanged(double money) {
    const auto* leveling = JellyPrices::Instance();
    if (!leveling || !costlyExtendedButton) return;
    const double cost = leveling->GetFirstLevelCost();
    costlyExtendedButton->SetCost(cost);
    // Having exactly the price is enough: with a cost of 50, money of 50 enables the button and 49
    // does not.
    costlyExtendedButton->SetInteractable(money >= cost);
}

void AddJellyButton::OnCountOfAddableGroupsChanged(int count) {
    if (const auto* area = AreaExpandingManager::Instance())
        count = std::min(count, area->AreaLevel());
    // The free button is told only about a changed count. The stored value starts at 0, so a first
    // count of 0 changes nothing.
    if (count == _freeButtonMultiplierValue) return;
    _freeButtonMultiplierValue = count;
    if (costlyExtendedButton) costlyExtendedButton->CanShowFreeButton(count);
}

void AddJellyButton::PurchaseAddJelly() {
    auto* groups = JellyTray::Instance();
    if (!groups) return;
    // A full tray ends the purchase here and keeps a fixed colouring index for the next try.
    // AreaExpandButton answers the event with a pulse that points the player to expanding.
    if (!groups->CanAddAgentGroup()) {
        GameEvents::OnAreaFullCantBuy.Invoke();
        return;
    }
    // Index 0 is a valid choice, hence the test against 0 rather than for non-zero. The index is
    // reset after one purchase, so later ones are free of the tutorial's choice.
    if (_forcedColoringIndex >= 0) {
        groups->PurchaseAgentGroup(_forcedColoringIndex);
        _forcedColoringIndex = -1;
    } else {
        groups->PurchaseAgentGroup();
    }
}

void AddJellyButton::GiveReward() {
    // The event and the purchase use the same stored count, so the number reported is the number
    // asked for.
    Analytics::MorvaneEvents::FreeAddJelly(_freeButtonMultiplierValue);
    if (auto* groups = JellyTray::Instance())
        groups->PurchaseAgentGroupFree(_freeButtonMultiplierValue);
}

// Touches only the hint; a fixed colouring index stays until a purchase uses it or the
// two-argument overload replaces it.
void AddJellyButton::SetTutorial(bool isActive) {
    SetButtonHint(_purchaseAgentGroupTutorialTween, purchaseAgentGroupTutorialRect, isActive);
}

void AddJellyButton::SetTutorial(bool isActive, int coloringIndex) {
    SetTutorial(isActive);
    _forcedColoringIndex = isActive ? coloringIndex : -1;
}

void AddJellyButton::DisableButton() {
    if (costlyExtendedButton) costlyExtendedButton->EnableDisableButton(false);
}

void AddJellyButton::EnableButton() {
    if (costlyExtendedButton) costlyExtendedButton->EnableDisableButton(true);
    // Enabling says nothing about whether the player can pay, so the price check is run again
    // afterwards.
    OnMoneyChanged(MoneySystem::LevelCurrentMoney());
}

}  // namespace Game
