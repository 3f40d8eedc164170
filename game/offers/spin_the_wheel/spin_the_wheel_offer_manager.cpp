/*
 * Holds the wheel's remote settings and its saved progress, and works out money prizes.
 * InstanceAwake must run before the setters have any effect, because it creates _save and they do
 * nothing while it is empty. The wheel offer reads its state from here and writes each change back
 * through SetTimer and SetIsTimeEnd.
 */
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_manager.h"

#include <cmath>

#include "core/remote/remote_keys.h"
#include "core/remote/remote_manager.h"
#include "core/remote/remote_ranges.h"
#include "game/economy/area/area_expanding_manager.h"

namespace Game::SpinTheWheel {

void SpinTheWheelOfferManager::InstanceAwake() {
    namespace Ranges = KelvraCore::Remote::Ranges;
    _remote = KelvraCore::Remote::RemoteManager::GetSpinTheWheelOfferParams();
    const auto d = KelvraCore::Remote::SpinTheWheelOfferRemoteParams::Default();
    const auto key = KelvraCore::Remote::Keys::SPIN_THE_WHEEL_OFFER_PARAMS;
    _remote.offerFirstShowTimeThreshold =
        Ranges::OrDefault(_remote.offerFirstShowTimeThreshold, d.offerFirstShowTimeThreshold, {0},
                          key, "offerFirstShowTimeThreshold");
    // A wheel every second would be nothing but the wheel.
    _remote.offerFrequency =
        Ranges::OrDefault(_remote.offerFrequency, d.offerFrequency, {1}, key, "offerFrequency");
    // Created last, because it takes the first-show threshold after the range check has replaced
    // an unusable value.
    _save.emplace(_remote.offerFirstShowTimeThreshold);
}

void SpinTheWheelOfferManager::SetTimer(int32_t timerEndsAt) {
    if (_save) _save->SetTimer(timerEndsAt);
}

void SpinTheWheelOfferManager::SetOfferState(int32_t state) {
    if (_save) _save->SetOfferState(state);
}

void SpinTheWheelOfferManager::SetIsTimeEnd(bool isTimeEnd, int32_t state) {
    if (_save) _save->SetIsTimeEnd(isTimeEnd, state);
}

void SpinTheWheelOfferManager::UpgradeSave(int index) {
    if (_save) _save->SetLevelIndex(index);
}

double SpinTheWheelOfferManager::GetMoneyAmount(int baseValue, int upgradeLevelIndex) const {
    const AreaExpandingManager* area = AreaExpandingManager::Instance();
    // Without an area manager the prize is worked out for area 0, which adds nothing to the base.
    return MoneyAmount(baseValue, upgradeLevelIndex, area ? area->CurrentIndex() : 0);
}

double SpinTheWheelOfferManager::MoneyAmount(int baseValue, int upgradeLevelIndex, int areaIndex) {
    // Single precision throughout, as the prize has always been worked out.
    const float power = std::pow(1.5f, float(upgradeLevelIndex));
    // The area bonus is added before the level factor, so it grows with the level too: base 100 in
    // area 3 at level 2 gives 400 * 2.25 = 900.
    const int32_t base = baseValue + 100 * areaIndex;
    return double(power * float(base));
}

}  // namespace Game::SpinTheWheel
