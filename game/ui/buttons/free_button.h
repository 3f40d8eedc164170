#pragma once

#include <functional>

#include "game/offers/ads/drovak_event_params.h"
#include "platform/engine/object.h"
#include "platform/engine/weak_ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

class CostlyExtendedButton;

// The free twin of a costly button: a rewarded badge that offers the button's purchase for a
// video while the player cannot pay. It waits for a first show time of level play, then counts
// down a show frequency; once that is up it shows whenever the button is enabled, unaffordable
// and the reward is worth something (multiplier above 0). A successful video restarts the
// countdown. The object stays active while the badge (holder) comes and goes.
class FreeButton : public Engine::Component {
public:
    static constexpr const char* CALL_SOURCE = "free_button";

    Engine::GameObject* holder = nullptr;
    Engine::UI::RectTransform* holderRect = nullptr;
    Engine::GameObject* multiplierHolder = nullptr;
    Engine::UI::Text* multiplierText = nullptr;

    void Init(CostlyExtendedButton* inGameButton, const DrovakEventParams& drovakEventParams,
              std::function<void()> onRewardedSuccessful, bool isEnabledOnRemote, int firstShowTime,
              int showFrequency);
    void CanShowFreeButton(int freeButtonMultiplierValue);
    void FreeButtonShowControl();
    void ResetFreeButtonTimer();
    // The badge's tap action.
    void RewardedTapped();
    void RewardedSuccessful();
    void RewardedFailed();
    bool CanShowButton() const;
    void SetMultiplier(int multiplier);

    bool IsShown() const;
    bool IsRewardedEnabled() const { return _isRewardedEnabled; }
    float FreeButtonTimer() const { return _freeButtonTimer; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLevelTimeInSeconds(int seconds);

    float _freeButtonTimer = 0.f;
    bool _freeButtonTimerIsUp = false;
    bool _firstShowTimeIsUp = false;
    bool _canShowFreeButton = false;
    Engine::WeakRef<CostlyExtendedButton> _inGameButton;
    DrovakEventParams _drovakEventParams;
    std::function<void()> _onRewardedSuccessful;
    Engine::TweenSequence _freeButtonAnimSequence;
    int _remoteFirstShowTime = 0;
    int _remoteShowFrequency = 0;
    bool _isRewardedEnabled = false;
};

}  // namespace Game
