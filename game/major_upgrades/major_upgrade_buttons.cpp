/*
 * Shows and hides the two buttons that lead to the upgrade page and bounces the menu button's
 * icon. Both buttons open the page through one shared helper, which reaches them by way of the
 * page's manager.
 */
#include "game/major_upgrades/major_upgrade_buttons.h"

#include "game/major_upgrades/major_upgrades_manager.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace Game::MajorUpgrades {

namespace {
// Closes both buttons whichever was pressed; without a manager nothing happens, and the buttons
// stay as they are.
void OpenThePage() {
    if (auto* manager = MajorUpgradesManager::Instance()) {
        if (manager->menuButton) manager->menuButton->Close();
        if (manager->inGameButton) manager->inGameButton->Close();
        manager->OpenPage();
    }
}
}  // namespace

void MajorUpgradeMenuButton::Open() {
    if (buttonHolder) buttonHolder->SetActive(true);
}

void MajorUpgradeMenuButton::Close() {
    if (buttonHolder) buttonHolder->SetActive(false);
}

void MajorUpgradeMenuButton::OpenPage() {
    OpenThePage();
}

void MajorUpgradeMenuButton::AnimationStart() {
    // Set before the icon check, so IsBouncing() reports the request even when there is no icon to
    // move.
    _bouncing = true;
    if (!iconTransform) return;
    // A second start would otherwise leave two endless sequences moving the same icon.
    _buttonSequence.Kill();
    // Up 30 units in 0.5 s and back in 0.25 s, repeated until killed.
    _buttonSequence = Engine::Tweens::Sequence()
                          .Append(Engine::Tweens::LocalMoveY(*iconTransform, 30.f, 0.5f)
                                      .SetEase(Engine::Ease::OutSine))
                          .Append(Engine::Tweens::LocalMoveY(*iconTransform, 0.f, 0.25f)
                                      .SetEase(Engine::Ease::Linear))
                          .SetLoops(-1);
}

void MajorUpgradeMenuButton::AnimationClose() {
    _bouncing = false;
    _buttonSequence.Kill();
    // Killing the sequence leaves the icon wherever it was in mid-bounce, so it is put back at its
    // origin.
    if (iconTransform) iconTransform->localPosition = {};
}

void MajorUpgradeMenuButton::OnDestroy() {
    // The loop has no end of its own and must not outlive the icon it moves.
    _buttonSequence.Kill();
}

void MajorUpgradeInGameButton::Open() {
    if (buttonHolder) buttonHolder->SetActive(true);
}

void MajorUpgradeInGameButton::Close() {
    if (buttonHolder) buttonHolder->SetActive(false);
}

bool MajorUpgradeInGameButton::IsOpen() const {
    return buttonHolder && buttonHolder->activeSelf();
}

void MajorUpgradeInGameButton::OpenPage() {
    OpenThePage();
}

}  // namespace Game::MajorUpgrades
