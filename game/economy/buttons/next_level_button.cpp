/*
 * Prices the move to the next level and takes the payment for it. Awake hides the holder and fixes
 * the price from the level index at that moment, Activate reveals the button if a next level
 * exists, and OnClick charges the price before asking LevelCompletion to end the level. While the
 * component is enabled, the money event keeps the button interactable only when the balance covers
 * the price.
 */
#include "game/economy/buttons/next_level_button.h"

#include "core/leveling/level_system.h"
#include "core/remote/remote_manager.h"
#include "core/remote/remote_ranges.h"
#include "game/economy/level_completion.h"
#include "game/economy/money/money_system.h"
#include "game/events/game_events.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "platform/engine/log.h"

namespace Game {

using Events::GameEvents;
using KelvraCore::Leveling::LevelSystem;

double NextLevelButton::CostForLevelIndex(int levelIndex) {
    // A negative price would pay the player for moving on.
    const std::vector<int> costs = KelvraCore::Remote::Ranges::PiecesOrDefault(
        KelvraCore::Remote::RemoteManager::GetNextLevelCosts(),
        KelvraCore::Remote::Keys::NEXT_LEVEL_COSTS, {0});
    if (costs.empty()) return 0.0;
    // With costs {100, 250}, index -1 gives 100 and index 5 gives 250. The sign is tested before
    // the cast, because a negative int turned into size_t becomes huge and would pick the last
    // entry.
    const size_t i = levelIndex < 0 ? 0 : std::min(size_t(levelIndex), costs.size() - 1);
    return double(costs[i]);
}

void NextLevelButton::Awake() {
    if (buttonHolder) buttonHolder->SetActive(false);
    _cost = CostForLevelIndex(LevelSystem::LevelIndex());
    if (costlyExtendedButton) costlyExtendedButton->SetCost(_cost);
}

void NextLevelButton::OnEnable() {
    GameEvents::OnMoneyChanged.AddListener(this, &NextLevelButton::OnMoneyChanged);
}

void NextLevelButton::OnDisable() {
    GameEvents::OnMoneyChanged.RemoveListener(this, &NextLevelButton::OnMoneyChanged);
}

void NextLevelButton::OnMoneyChanged(double money) {
    if (costlyExtendedButton) costlyExtendedButton->SetInteractable(money >= _cost);
}

void NextLevelButton::Activate() {
    if (!LevelSystem::HasNextLevel()) return;
    if (buttonHolder) buttonHolder->SetActive(true);
    // The event reports only changes, so the balance already held is applied here by hand.
    OnMoneyChanged(MoneySystem::LevelCurrentMoney());
}

void NextLevelButton::OnClick() {
    LevelCompletion* manager = LevelCompletion::Instance();
    if (manager && manager->IsLevelCompleting()) return;  // paid once; the next level is coming
    // The balance is checked here because Spend does not refuse a price that is too high: it takes
    // whatever is left.
    if (MoneySystem::LevelCurrentMoney() < _cost) {
        if (costlyExtendedButton) costlyExtendedButton->SetInteractable(false);
        return;
    }
    MoneySystem::Spend(_cost, SPEND_SOURCE, false);
    if (manager)
        manager->LevelCompleted();
    else
        Engine::Log::Error("The next-level button found no game manager to complete the level");
}

}  // namespace Game
