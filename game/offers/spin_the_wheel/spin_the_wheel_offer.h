#pragma once

#include <cstdint>
#include <string>

#include "core/singleton/singleton.h"

namespace Engine::UI {
class Text;
}

namespace Game::SpinTheWheel {

// The wheel offer on the HUD. The first time play time reaches the threshold the wheel opens by
// itself with a free spin; afterwards the button counts down to the next free spin, and a tap
// during the countdown opens the wheel for a spin by video. Where it stands is saved at every
// change, so a restart resumes there (a restart while the wheel was up opens it again). Needs
// the SpinTheWheelOfferManager, the game timer and the pop-up manager; one per game scene.
class SpinTheWheelOffer : public Singleton<SpinTheWheelOffer> {
public:
    enum class OfferState : int32_t { FirstShow = 0, Timer = 1, PopUp = 2 };

    Engine::GameObject* holder = nullptr;        // the whole button
    Engine::GameObject* timerHolder = nullptr;   // the countdown face
    Engine::GameObject* normalHolder = nullptr;  // the free-spin-ready face
    Engine::UI::Text* timerText = nullptr;

    bool IsTimeEnd = false;  // a free spin is due

    // Opens (or queues) the wheel; also the button's tap.
    void OpenPopUp();
    // A prize was claimed: the countdown starts again from the full interval.
    void PopUpDone();
    // The wheel was closed without a spin: the countdown, or the free spin, is kept.
    void PopUpClosed();

    bool IsRunning() const { return _isRunning; }
    OfferState State() const { return _offerState; }
    int EndTime() const { return _endTime; }

    // "mm:ss" of the seconds left; hours are not shown, nor anything below zero.
    static std::string RemainingTimeText(int seconds);

protected:
    void InstanceAwake() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetTimerOrNot();
    void OnGameTimeInSeconds(int seconds);
    void Listen();
    void StopListening();
    void ShowTimerText(int now);
    void SaveState();
    static int Now();

    OfferState _offerState = OfferState::FirstShow;
    int _endTime = 0;
    bool _isRunning = false;  // on for this scene (switched on remotely, videos on)
    bool _listening = false;
};

}  // namespace Game::SpinTheWheel
