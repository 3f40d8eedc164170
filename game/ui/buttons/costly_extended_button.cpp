/*
 * Adds a price label, an affordability icon and a free twin to the base button. State changes go
 * through the base first and then ask the twin to recheck its badge, which needs the button
 * enabled but not interactable. A press moves the twin in the same sequence as the slab. A reward
 * earned by the twin comes back through FreeGiveReward to its own event, apart from the click
 * path.
 */
#include "game/ui/buttons/costly_extended_button.h"

#include "core/extensions/numeric_extensions.h"
#include "game/ui/buttons/free_button.h"
#include "platform/engine/log.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace Game {

using KelvraCore::Extensions::NumericExtensions::ShortenNumber;

void CostlyExtendedButton::CalculateSizes() {
    ExtendedButtonBase::CalculateSizes();
    if (!freeButtonRect) return;
    _freeButtonUpPositionY = freeButtonRect->anchoredPosition.y;
    // The twin drops by 16 - 6 = 10 units, as much as the slab loses in height: from y 40 it goes
    // to 30.
    _freeButtonDownPositionY = _freeButtonUpPositionY - (DEEP - PRESSING_OFFSET);
}

void CostlyExtendedButton::SetButtonAnimSequence() {
    // The base kills the old sequence and starts a new one, so it must run before the twin's move
    // is joined.
    ExtendedButtonBase::SetButtonAnimSequence();
    if (!freeButtonRect) return;
    _buttonAnimSequence.Join(Engine::Tweens::AnchorPosY(
        *freeButtonRect, _isAnimationDown ? _freeButtonDownPositionY : _freeButtonUpPositionY,
        BUTTON_ANIMATION_DURATION));
}

// The icon follows every call, even while the button is disabled, so a disabled button that
// becomes affordable already shows the right icon when it is enabled again.
void CostlyExtendedButton::SetInteractable(bool value) {
    ExtendedButtonBase::SetInteractable(value);
    if (iconImage) iconImage->texture = value ? normalIcon : disabledIcon;
    if (freeButton) freeButton->FreeButtonShowControl();
}

void CostlyExtendedButton::EnableDisableButton(bool isEnabled) {
    ExtendedButtonBase::EnableDisableButton(isEnabled);
    // Asked last, because the twin reads the enabled and interactable flags the base has just set.
    if (freeButton) freeButton->FreeButtonShowControl();
}

void CostlyExtendedButton::FreeButtonInit(bool isEnabledOnRemote, int firstShowTime,
                                          int showFrequency) {
    if (!canUseFreeButton) return;
    if (!freeButton) {
        Engine::Log::Warning("Button '" + name() + "' may use a free twin but has none.");
        return;
    }
    freeButton->Init(
        this, drovakEventParams, [this] { FreeGiveReward(); }, isEnabledOnRemote, firstShowTime,
        showFrequency);
}

void CostlyExtendedButton::FreeGiveReward() {
    if (!onFreeGiveRewardEvent.empty()) onFreeGiveRewardEvent.Invoke();
}

void CostlyExtendedButton::SetCost(double cost) {
    if (costText) costText->text = ShortenNumber(cost, false);
}

void CostlyExtendedButton::CanShowFreeButton(int freeButtonMultiplierValue) {
    if (freeButton) freeButton->CanShowFreeButton(freeButtonMultiplierValue);
}

}  // namespace Game
