/*
 * Starts the upgrades with their saved levels, orders their rows and runs the upgrade page. Start
 * must finish before the purchase hint works; after that, money and diamond events update the hint
 * on the menu and in-game buttons while the page is closed. Opening and closing share one
 * animation sequence, and each kills the previous one before building its own. The end of the
 * closing animation hides the page and refreshes the hint.
 */
#include "game/major_upgrades/major_upgrades_manager.h"

#include <algorithm>

#include "core/audio/audio_controller.h"
#include "game/events/game_events.h"
#include "game/major_upgrades/major_upgrade_buttons.h"
#include "game/major_upgrades/major_upgrade_item.h"
#include "platform/engine/log.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tweens.h"

namespace Game::MajorUpgrades {

using Events::GameEvents;

void MajorUpgradesManager::Start() {
    _save = std::make_unique<MajorUpgradesSave>();
    for (IMajorUpgrade* upgrade : upgrades) {
        if (!upgrade) continue;
        // emplace does not replace an existing entry, so the first upgrade with a key wins and the
        // second is never initialised here.
        if (!_upgrades.emplace(upgrade->Key(), upgrade).second) {
            Engine::Log::Error("Major upgrade " + EnumName(upgrade->Key()) +
                               " is on the page twice; the second is left out");
            continue;
        }
        // The lambda holds a plain pointer to the save object, which this manager owns. The save
        // must therefore stay alive for as long as an upgrade may report a new level.
        upgrade->Init(_save->GetLevelIndex(upgrade->Key()),
                      [save = _save.get()](MajorUpgradeKey key, int32_t index) {
                          save->SetLevelIndex(key, index);
                      });
    }
    // The page is in use as soon as one upgrade is enabled; with none, both buttons are closed and
    // OpenPage does nothing.
    _isActivated = std::any_of(_upgrades.begin(), _upgrades.end(),
                               [](const auto& entry) { return !entry.second->IsDisabled(); });
    // Balance events can arrive before Start, since the listeners are added in OnEnable.
    // PurchasableCheck ignores them until this is set.
    _started = true;
    if (!_isActivated) {
        if (menuButton) menuButton->Close();
        if (inGameButton) inGameButton->Close();
        if (upgradePage) upgradePage->SetActive(false);
        return;
    }
    std::vector<IMajorUpgrade*> sorted;
    for (const auto& entry : _upgrades) sorted.push_back(entry.second);
    // Cheapest unlock first. With costs of 500, 100 and 500 the second takes index 0, and the two
    // equal ones keep their order from _upgrades.
    std::stable_sort(sorted.begin(), sorted.end(), [](IMajorUpgrade* a, IMajorUpgrade* b) {
        return a->UnlockingCost() < b->UnlockingCost();
    });
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i]->SetSiblingIndex(static_cast<int>(i));

    if (background) {
        // The colour set in the scene is the opened state; the start colour is the same one with
        // alpha 0, so the fade changes only the opacity.
        _backgroundOpenedColor = background->color;
        _backgroundStartColor = _backgroundOpenedColor;
        _backgroundStartColor.a = 0.f;
        background->gameObject().SetActive(false);
    }
    SetCloseButtonsInteractable(false);
    if (upgradePage) upgradePage->SetActive(false);
    if (menuButton) menuButton->Open();
    if (inGameButton) inGameButton->Close();
    PurchasableCheck();
}

void MajorUpgradesManager::OnEnable() {
    GameEvents::OnMoneyChanged.AddListener(this, &MajorUpgradesManager::OnMoneyChanged);
    GameEvents::OnDiamondChanged.AddListener(this, &MajorUpgradesManager::OnDiamondChanged);
}

void MajorUpgradesManager::OnDisable() {
    GameEvents::OnMoneyChanged.RemoveListener(this, &MajorUpgradesManager::OnMoneyChanged);
    GameEvents::OnDiamondChanged.RemoveListener(this, &MajorUpgradesManager::OnDiamondChanged);
}

// The sequence's callbacks use this object, so they must not run after it is gone.
void MajorUpgradesManager::InstanceDestroy() {
    _animationSequence.Kill();
}

// Returns null for a key that has no upgrade on the page.
IMajorUpgrade* MajorUpgradesManager::Upgrade(MajorUpgradeKey key) const {
    auto found = _upgrades.find(key);
    return found == _upgrades.end() ? nullptr : found->second;
}

// While the page is open the rows follow the balance themselves; the hint is checked again when
// the closing animation ends.
void MajorUpgradesManager::OnMoneyChanged(double) {
    if (!_isUpgradeMenuOpened) PurchasableCheck();
}

void MajorUpgradesManager::OnDiamondChanged(int64_t) {
    if (!_isUpgradeMenuOpened) PurchasableCheck();
}

// Looks for one affordable row and switches the hint only when the answer changes, so frequent
// balance events do not restart the button animation.
void MajorUpgradesManager::PurchasableCheck() {
    if (!_started || !_isActivated) return;
    // activeSelf skips the rows that disabled upgrades have switched off, and it does not depend
    // on the page around them being visible.
    const bool purchasable = std::any_of(items.begin(), items.end(), [](MajorUpgradeItem* item) {
        return item && item->gameObject().activeSelf() && item->CanPurchase();
    });
    if (purchasable == _anyPurchasable) return;
    _anyPurchasable = purchasable;
    if (purchasable) {
        if (menuButton) menuButton->AnimationStart();
        if (inGameButton) inGameButton->Open();
    } else {
        if (menuButton) menuButton->AnimationClose();
        if (inGameButton) inGameButton->Close();
    }
}

void MajorUpgradesManager::SetCloseButtonsInteractable(bool value) {
    _closeButtonsInteractable = value;
    if (setCloseButtonsInteractable) setCloseButtonsInteractable(value);
}

// Does nothing when the page is already open or no upgrade is enabled. The close buttons stay
// locked until the page has slid in.
void MajorUpgradesManager::OpenPage() {
    if (!_isActivated || _isUpgradeMenuOpened) return;
    _isUpgradeMenuOpened = true;
    KelvraCore::Audio::AudioController::PlaySFX("PopUpOpen");
    if (background) background->gameObject().SetActive(true);
    if (upgradePage) upgradePage->SetActive(true);
    SetCloseButtonsInteractable(false);
    if (scrollToTop) scrollToTop();
    // A closing animation that is still running would otherwise end by hiding the page that was
    // just opened.
    _animationSequence.Kill();
    auto sequence = Engine::Tweens::Sequence();
    if (background) {
        background->color = _backgroundStartColor;
        sequence.Insert(
            0.f, Engine::Tweens::Colour(*background, _backgroundOpenedColor, animationDuration)
                     .SetEase(Engine::Ease::OutSine));
    }
    // Refreshes the affordability of the rows, since balances may have changed while the page was
    // hidden.
    for (MajorUpgradeItem* item : items)
        if (item) item->Control();
    if (upgradePage) {
        auto& page = upgradePage->transform();
        page.localPosition = {START_LOCAL_POSITION_X, 0.f, 0.f};
        sequence.Insert(0.f,
                        Engine::Tweens::LocalMoveX(page, END_LOCAL_POSITION_X, animationDuration)
                            .SetEase(Engine::Ease::OutSine));
    }
    // Appended behind the inserted tweens, which all start at 0 and run side by side, so closing
    // becomes possible once they are done.
    sequence.AppendCallback([this] { SetCloseButtonsInteractable(true); });
    _animationSequence = sequence;
}

// Marks the page closed at once, so a second call returns early and the page can be reopened
// during the animation.
void MajorUpgradesManager::ClosePage() {
    if (!_isUpgradeMenuOpened) return;
    _isUpgradeMenuOpened = false;
    SetCloseButtonsInteractable(false);
    _animationSequence.Kill();
    auto sequence = Engine::Tweens::Sequence();
    if (background) {
        background->color = _backgroundOpenedColor;
        background->transform().localPosition = {};
        sequence.Insert(
            0.f, Engine::Tweens::Colour(*background, _backgroundStartColor, animationDuration)
                     .SetEase(Engine::Ease::OutSine));
    }
    if (upgradePage) {
        auto& page = upgradePage->transform();
        page.localPosition = {};
        sequence.Insert(0.f,
                        Engine::Tweens::LocalMoveX(page, START_LOCAL_POSITION_X, animationDuration)
                            .SetEase(Engine::Ease::OutSine));
    }
    // The page and background stay active until here, as the slide and the fade would not be
    // visible on hidden objects.
    sequence.AppendCallback([this] {
        if (background) background->gameObject().SetActive(false);
        if (upgradePage) upgradePage->SetActive(false);
        PurchasableCheck();
        if (menuButton) menuButton->Open();
    });
    _animationSequence = sequence;
}

}  // namespace Game::MajorUpgrades
