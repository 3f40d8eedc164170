#pragma once

#include <vector>

#include "core/singleton/singleton.h"
#include "game/events/ui_on_off.h"
#include "platform/engine/math.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

class UIButtonExtendedIcon;

// The settings panel behind the gear button: sound and vibration switches, the store review,
// the privacy choices and, in creative mode, the developers' menu. Opening drops the title in and
// slides the buttons in from the right one after another; closing lifts the title away and
// slides them out to the left. The HUD steps aside from the first frame of opening to the last
// of closing, so tapping the gear again while the panel slides away brings it straight back.
class SettingsUI : public Singleton<SettingsUI> {
public:
    static constexpr UIOnOffKeys ON_OFF_KEY = UIOnOffKeys::Settings;
    static constexpr float TITLE_OFFSET = 50.f;  // how far above its place the title drops from
    static constexpr float OPEN_SECONDS = 0.25f;
    static constexpr float CLOSE_SECONDS = 0.375f;
    // How long the privacy notice stays before it fades.
    static constexpr float NOTICE_SECONDS = 2.5f;

    enum class State { Closed = 0, Opening = 1, Opened = 2, Closing = 3 };

    std::vector<Engine::GameObject*> settingsPanels;  // shown while the panel is open
    Engine::GameObject* openSettingsButtonGo = nullptr;
    Engine::GameObject* closeSettingsButtonGo = nullptr;
    std::vector<Engine::UI::RectTransform*> buttonRects;  // slide in and out one by one
    Engine::UI::RectTransform* titleRect = nullptr;
    Engine::UI::Text* titleText = nullptr;
    Engine::UI::Image* buttonsHolderImage = nullptr;
    UIButtonExtendedIcon* audioButton = nullptr;
    UIButtonExtendedIcon* vibrationButton = nullptr;
    Engine::GameObject* openCreativeMenuButtonGo = nullptr;
    // What the panel says when the device has no privacy view of its own.
    Engine::UI::Text* privacyNoticeText = nullptr;

    void OpenSettings();
    void CloseSettings();
    void AudioButton();
    void VibrationButton();
    void RateUsButton();
    void PrivacySettingsButton();
    void OpenCreativeMenu();

    State state() const { return _state; }
    bool IsAudioOn() const { return _isAudioOn; }
    bool IsVibrationOn() const { return _isVibrationOn; }

    // How long button j of n slides: a quarter second for the first, half a second for the last,
    // easing in between along a quarter cosine.
    static float ButtonMoveSeconds(int j, int n);

protected:
    void InstanceAwake() override;
    void InstanceDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnLevelStarted();
    void OnLevelEnded();
    void SetPanelsShown(bool shown);
    void SetButtons(bool gearShown);
    void ShowPrivacyNotice();

    bool _isAudioOn = true;
    bool _isVibrationOn = true;
    State _state = State::Closed;
    std::vector<Engine::Vector2> _buttonAnchoredPositions;
    Engine::Vector2 _screenWidth;
    Engine::Vector2 _titleAnchoredPosition;
    float _titleTextAlpha = 1.f;
    float _buttonsHolderImageAlpha = 1.f;
    Engine::TweenSequence _buttonsMoveSequence;
    // The gear belongs to a level in play: once the level is over it stays hidden, also after
    // the panel has slid away.
    bool _levelInPlay = false;
    Engine::TweenSequence _noticeSequence;
};

}  // namespace Game
