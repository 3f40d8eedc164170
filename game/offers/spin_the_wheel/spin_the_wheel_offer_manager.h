#pragma once

#include <cstdint>
#include <optional>

#include "core/remote/remote_params.h"
#include "core/singleton/singleton.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_save.h"

namespace Game::SpinTheWheel {

// The wheel offer's tuning and record, for the offer button and the wheel's pieces. One per game
// scene, made before them.
class SpinTheWheelOfferManager : public Singleton<SpinTheWheelOfferManager> {
public:
    bool IsEnabled() const { return _remote.enabled; }
    int32_t OfferState() const { return _save ? _save->GetOfferState() : 0; }
    int32_t GetTimer() const { return _save ? _save->GetTimer() : 0; }
    bool GetIsTimeEnd() const { return _save && _save->GetIsTimeEnd(); }
    int32_t GetFrequency() const { return _remote.offerFrequency; }
    void SetTimer(int32_t timerEndsAt);
    void SetOfferState(int32_t state);
    void SetIsTimeEnd(bool isTimeEnd, int32_t state);
    void UpgradeSave(int index);
    int32_t GetUpgradeLevel(int index) const { return _save ? _save->GetLevelIndex(index) : 0; }

    // A money prize of this base at this upgrade level, with the play area as it is now.
    double GetMoneyAmount(int baseValue, int upgradeLevelIndex) const;
    // The same for a given area step: half as much again per level, 100 more base per step.
    static double MoneyAmount(int baseValue, int upgradeLevelIndex, int areaIndex);

protected:
    void InstanceAwake() override;

private:
    KelvraCore::Remote::SpinTheWheelOfferRemoteParams _remote;
    std::optional<SpinTheWheelOfferSave> _save;
};

}  // namespace Game::SpinTheWheel
