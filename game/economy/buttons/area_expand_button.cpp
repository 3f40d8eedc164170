/*
 * Runs the button that expands the play area, either paid or as a free reward. Money, area and
 * discount-upgrade events lead to OnMoneyChanged, which picks the normal or the discounted cost,
 * shows the matching label and compares the player's money with it. UpdateVisibility swaps the
 * button for the next-level button once the area is at its last step. Purchases go straight to
 * AreaExpandingManager, and the button refreshes when the area events arrive.
 */
#include "game/economy/buttons/area_expand_button.h"

#include "core/extensions/numeric_extensions.h"
#include "core/remote/remote_manager.h"
#include "core/remote/remote_ranges.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/buttons/add_jelly_button.h"
#include "game/economy/buttons/next_level_button.h"
#include "game/economy/money/money_system.h"
#include "game/events/game_events.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "game/ui/hud/in_game_canvas.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Game {

using Events::GameEvents;
using KelvraCore::Extensions::NumericExtensions::ShortenNumber;

void AreaExpandButton::InstanceAwake() {
    namespace Remote = KelvraCore::Remote;
    // The free button gets its switch and times here; Start then tells it how many steps a reward
    // is worth.
    const auto params = Remote::RemoteManager::GetFreeButtonsParams();
    const auto defaults = Remote::FreeButtonsRemoteParams::Default();
    // Seconds of level time; the badge cannot come before the level starts.
    const int32_t firstShowTime = Remote::Ranges::OrDefault(
        params.areaExpandFirstShowTime, defaults.areaExpandFirstShowTime, {0},
        Remote::Keys::FREE_BUTTONS_PARAMS, "areaExpandFirstShowTime");
    const int32_t showFrequency = Remote::Ranges::OrDefault(
        params.areaExpandShowFrequency, defaults.areaExpandShowFrequency, {0},
        Remote::Keys::FREE_BUTTONS_PARAMS, "areaExpandShowFrequency");
    if (costlyExtendedButton)
        costlyExtendedButton->FreeButtonInit(params.areaExpandEnabled, firstShowTime,
                                             showFrequency);
}

// Each listener added here is removed in OnDisable. Change the two lists together, or an event
// will still reach a disabled button.
void AreaExpandButton::OnEnable() {
    GameEvents::OnMoneyChanged.AddListener(this, &AreaExpandButton::OnMoneyChanged);
    GameEvents::OnAreaExpanded.AddListener(this, &AreaExpandButton::OnAreaChanged);
    // Newly created expand values can change both the cost and whether this is the last step, so
    // they share the handler for an expansion.
    GameEvents::OnAreaExpandValuesCreated.AddListener(this, &AreaExpandButton::OnAreaChanged);
    GameEvents::OnAreaFullCantBuy.AddListener(this, &AreaExpandButton::OnAreaFullCantBuy);
    GameEvents::OnMajorUpgradeUnlocked.AddListener(this, &AreaExpandButton::OnMajorUpgradeChanged);
    GameEvents::OnMajorUpgradeUpgraded.AddListener(this, &AreaExpandButton::OnMajorUpgradeChanged);
}

void AreaExpandButton::OnDisable() {
    GameEvents::OnMoneyChanged.RemoveListener(this, &AreaExpandButton::OnMoneyChanged);
    GameEvents::OnAreaExpanded.RemoveListener(this, &AreaExpandButton::OnAreaChanged);
    GameEvents::OnAreaExpandValuesCreated.RemoveListener(this, &AreaExpandButton::OnAreaChanged);
    GameEvents::OnAreaFullCantBuy.RemoveListener(this, &AreaExpandButton::OnAreaFullCantBuy);
    GameEvents::OnMajorUpgradeUnlocked.RemoveListener(this,
                                                      &AreaExpandButton::OnMajorUpgradeChanged);
    GameEvents::OnMajorUpgradeUpgraded.RemoveListener(this,
                                                      &AreaExpandButton::OnMajorUpgradeChanged);
    // The hint loops without end and the pulse may be midway, so both are stopped with the button.
    _purchaseAreaExpandTutorialTween.Kill();
    _onAreaFullCantBuySequence.Kill();
}

void AreaExpandButton::Start() {
    // Run once by hand so that the price and the button's state are right even if no event has
    // arrived yet.
    OnMoneyChanged(MoneySystem::LevelCurrentMoney());
    // A free expansion is always one step.
    if (costlyExtendedButton) costlyExtendedButton->CanShowFreeButton(1);
    UpdateVisibility();
}

bool AreaExpandButton::HasDiscount() {
    const auto* area = AreaExpandingManager::Instance();
    // The discount is a callable that may be unset, so it is tested before it is called. A
    // discount of 0 counts as none, which keeps the normal label.
    return area && area->expandCostDiscount && area->expandCostDiscount() > 0.f;
}

void AreaExpandButton::OnMoneyChanged(double money) {
    const auto* area = AreaExpandingManager::Instance();
    if (!area || !costlyExtendedButton) return;
    const double normal = area->GetAreaExpandNormalCost();
    // This is the price the money is checked against. With a normal cost of 200, a discounted cost
    // of 150 and money of 160, the button can be pressed during a discount but not without one.
    double compared = normal;
    if (HasDiscount()) {
        compared = area->GetAreaExpandDiscountedCost();
        // Each branch hides one holder and shows the other, since the discount can come and go
        // between calls and both labels would otherwise be visible.
        if (normalHolder) normalHolder->SetActive(false);
        if (discountHolder) discountHolder->SetActive(true);
        // The discount label shows the old and the new price in its own texts, so SetCost is
        // called only in the other branch.
        if (discountOldText) discountOldText->text = ShortenNumber(normal, false);
        if (discountText) discountText->text = ShortenNumber(compared, false);
    } else {
        if (discountHolder) discountHolder->SetActive(false);
        if (normalHolder) normalHolder->SetActive(true);
        costlyExtendedButton->SetCost(normal);
    }
    costlyExtendedButton->SetInteractable(money >= compared);
}

void AreaExpandButton::OnAreaChanged() {
    OnMoneyChanged(MoneySystem::LevelCurrentMoney());
    UpdateVisibility();
}

void AreaExpandButton::UpdateVisibility() {
    const auto* area = AreaExpandingManager::Instance();
    if (!area || !costlyExtendedButton) return;
    // Start comes through here as well as the area events, so a level resumed at its last step
    // also gets the next-level button. Activate may be called more than once, as every later area
    // event at the last step repeats it.
    const bool last = area->IsMaxLevel();
    costlyExtendedButton->gameObject().SetActive(!last);
    if (last)
        if (auto* canvas = InGameCanvas::Instance(); canvas && canvas->nextLevelButton)
            canvas->nextLevelButton->Activate();
}

void AreaExpandButton::OnMajorUpgradeChanged(MajorUpgrades::MajorUpgradeKey key) {
    // Other major upgrades do not change this price, so they are ignored. Both unlocking and
    // upgrading the discount lead here.
    if (key == MajorUpgrades::MajorUpgradeKey::ExpandCostDiscount)
        OnMoneyChanged(MoneySystem::LevelCurrentMoney());
}

void AreaExpandButton::OnAreaFullCantBuy() {
    if (!onAreaFullCantBuyAnimRect) return;
    // The player can tap again during a pulse. Stopping it and setting the scale back to 1 makes
    // each pulse start from the same size instead of from wherever the last one stopped.
    _onAreaFullCantBuySequence.Kill();
    Engine::Transform& t = onAreaFullCantBuyAnimRect->transform();
    t.localScale = {1.f, 1.f, 1.f};
    // The two steps run one after the other: up to 1.05 in 0.1 seconds, then back to 1 in 0.15, a
    // quarter of a second in all.
    _onAreaFullCantBuySequence =
        Engine::Tweens::Sequence()
            .Append(Engine::Tweens::Scale(t, 1.05f, 0.1f).SetEase(Engine::Ease::OutBack))
            .Append(Engine::Tweens::Scale(t, 1.f, 0.15f).SetEase(Engine::Ease::OutBack));
    _onAreaFullCantBuySequence.SetLink(gameObject().LifeToken());
}

void AreaExpandButton::PurchaseExpand() {
    if (auto* area = AreaExpandingManager::Instance()) area->ExpandArea();
}

void AreaExpandButton::GiveReward() {
    // The reward takes the manager's free path, so the cost worked out in OnMoneyChanged plays no
    // part in it.
    if (auto* area = AreaExpandingManager::Instance()) area->ExpandAreaFree();
}

void AreaExpandButton::SetTutorial(bool isActive) {
    // The hint's motion is shared with AddJellyButton, but each button passes its own tween, so
    // stopping one hint leaves the other running.
    SetButtonHint(_purchaseAreaExpandTutorialTween, purchaseAreaExpandTutorialRect, isActive);
}

}  // namespace Game
