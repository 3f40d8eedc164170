/*
 * Runs the settings panel as a state machine with four states, moved by one tween sequence at a
 * time, and handles its buttons. InstanceAwake records the authored positions and alphas that the
 * animations later return to or measure from. Opening and closing each set a passing state at once
 * and the final one when their sequence completes, so turning round midway means killing the
 * running sequence first. Level events decide whether the button that opens the panel may be seen.
 */
#include "game/ui/settings/settings_ui.h"

#include <fmt/format.h>

#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/vibrations/vibration_system.h"
#include "game/dev/creative_menu.h"
#include "game/events/game_events.h"
#include "game/offers/rate_us/rate_us.h"
#include "game/ui/buttons/ui_button_extended_icon.h"
#include "platform/engine/log.h"
#include "platform/services/privacy_settings_service.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_tweens.h"

namespace Game {

using Events::GameEvents;
using KelvraCore::Audio::AudioController;
using KelvraCore::Audio::AudioGroup;
using KelvraCore::Vibrations::VibrationSystem;

namespace {

constexpr float kReferenceWidth = 1080.f;  // the canvas width when the panel has no canvas

void SetAlpha(Engine::UI::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

}  // namespace

float SettingsUI::ButtonMoveSeconds(int j, int n) {
    // One button has nothing to be staggered against, and n - 1 would be a zero divisor below.
    if (n <= 1) return OPEN_SECONDS;
    // A quarter of a cosine wave spreads the times from 0.25 s for the first button to 0.5 s for
    // the last; of three buttons, the middle one takes about 0.32 s.
    const float quarter = 3.14159265f * 0.5f * float(j) / float(n - 1);
    return 0.25f + 0.25f * (1.f - std::cos(quarter));
}

void SettingsUI::InstanceAwake() {
    // The buttons start a whole screen to the side: measured in the panel's own units, so they
    // start out of sight at every window size.
    const Engine::UI::Canvas* canvas = titleRect ? titleRect->canvas() : nullptr;
    // Kept as a vector with y at 0, so adding or subtracting it shifts a button sideways only.
    _screenWidth = {canvas ? canvas->size().x : kReferenceWidth, 0.f};
    if (titleRect) _titleAnchoredPosition = titleRect->anchoredPosition;
    if (titleText) _titleTextAlpha = titleText->color.a;
    if (buttonsHolderImage) _buttonsHolderImageAlpha = buttonsHolderImage->color.a;
    _buttonAnchoredPositions.clear();
    // A null rect still gets an entry, which keeps this list in step with buttonRects for the
    // loops that read both by one index.
    for (auto* rect : buttonRects)
        _buttonAnchoredPositions.push_back(rect ? rect->anchoredPosition : Engine::Vector2{});
    if (privacyNoticeText) privacyNoticeText->gameObject().SetActive(false);

    SetPanelsShown(false);
    SetButtons(true);
    // Both appear when a level starts.
    if (openSettingsButtonGo) openSettingsButtonGo->SetActive(false);
    if (openCreativeMenuButtonGo) openCreativeMenuButtonGo->SetActive(false);
}

void SettingsUI::InstanceDestroy() {
    // The completion callbacks of both sequences capture this, so neither may run on after the
    // instance.
    _buttonsMoveSequence.Kill();
    _noticeSequence.Kill();
}

void SettingsUI::OnEnable() {
    GameEvents::OnLevelStarted.AddListener(this, &SettingsUI::OnLevelStarted);
    GameEvents::OnLevelCompleted.AddListener(this, &SettingsUI::OnLevelEnded);
    GameEvents::OnLevelFailed.AddListener(this, &SettingsUI::OnLevelEnded);
}

void SettingsUI::OnDisable() {
    GameEvents::OnLevelStarted.RemoveListener(this, &SettingsUI::OnLevelStarted);
    GameEvents::OnLevelCompleted.RemoveListener(this, &SettingsUI::OnLevelEnded);
    GameEvents::OnLevelFailed.RemoveListener(this, &SettingsUI::OnLevelEnded);
}

void SettingsUI::Start() {
    // The audio side stores mute while the button shows on, hence the inversion.
    _isAudioOn = !AudioController::GetMute(AudioGroup::Master);
    _isVibrationOn = VibrationSystem::CanVibrate();
    if (audioButton) audioButton->Init(_isAudioOn);
    if (vibrationButton) vibrationButton->Init(_isVibrationOn);
}

void SettingsUI::OnLevelStarted() {
    _levelInPlay = true;
    if (openSettingsButtonGo) openSettingsButtonGo->SetActive(true);
    if (openCreativeMenuButtonGo) openCreativeMenuButtonGo->SetActive(CreativeMenu::IsCreative());
}

void SettingsUI::OnLevelEnded() {
    _levelInPlay = false;
    if (openSettingsButtonGo) openSettingsButtonGo->SetActive(false);
    // With _levelInPlay already false, the SetButtons(true) calls made during the close leave the
    // opening button hidden.
    CloseSettings();
}

void SettingsUI::SetPanelsShown(bool shown) {
    for (auto* panel : settingsPanels)
        if (panel) panel->SetActive(shown);
}

void SettingsUI::SetButtons(bool gearShown) {
    // The opening button needs a level in play as well as the request; the closing button follows
    // the request alone.
    if (openSettingsButtonGo) openSettingsButtonGo->SetActive(gearShown && _levelInPlay);
    if (closeSettingsButtonGo) closeSettingsButtonGo->SetActive(!gearShown);
}

void SettingsUI::OpenSettings() {
    // Closed and Closing both pass, so a panel on its way out can be called back.
    if (_state == State::Opening || _state == State::Opened) return;
    _state = State::Opening;
    // Raised again when the panel comes back during its close: the HUD is still hidden then,
    // and stays so.
    GameEvents::OnUIOnOffEvent.Invoke(UIOnOffParams{true, ON_OFF_KEY});
    // A close still running would hide the panels and bring the HUD back on completion, so it is
    // stopped before the new sequence is built.
    _buttonsMoveSequence.Kill();

    namespace T = Engine::Tweens;
    using Engine::Ease;
    auto sequence = T::Sequence();
    if (titleRect) {
        // Jumps to the start pose even if a close was interrupted, so each opening plays in full
        // from the same place.
        titleRect->anchoredPosition = _titleAnchoredPosition + Engine::Vector2{0.f, TITLE_OFFSET};
        sequence.Insert(
            0.f,
            T::AnchorPos(*titleRect, _titleAnchoredPosition, OPEN_SECONDS).SetEase(Ease::OutSine));
    }
    if (titleText) {
        SetAlpha(titleText, 0.f);
        sequence.Insert(0.f,
                        T::Fade(*titleText, _titleTextAlpha, OPEN_SECONDS).SetEase(Ease::OutSine));
    }
    if (buttonsHolderImage) {
        SetAlpha(buttonsHolderImage, 0.f);
        sequence.Insert(0.f, T::Fade(*buttonsHolderImage, _buttonsHolderImageAlpha, OPEN_SECONDS)
                                 .SetEase(Ease::OutSine));
    }
    const int n = int(buttonRects.size());
    for (int j = 0; j < n; ++j) {
        Engine::UI::RectTransform* rect = buttonRects[size_t(j)];
        if (!rect) continue;
        const Engine::Vector2 rest = _buttonAnchoredPositions[size_t(j)];
        // Buttons enter from one screen width on the positive side and leave to the negative one:
        // with a width of 1080 and a rest at 0 they come from 1080 and later go to -1080.
        rect->anchoredPosition = rest + _screenWidth;
        // All moves start at time 0; the stagger comes from their different lengths.
        sequence.Insert(0.f,
                        T::AnchorPos(*rect, rest, ButtonMoveSeconds(j, n)).SetEase(Ease::OutQuint));
    }
    sequence.SetLink(gameObject().LifeToken()).OnComplete([this] { _state = State::Opened; });
    _buttonsMoveSequence = sequence;

    // The start poses are already in place here, so the panels do not appear in their resting
    // layout.
    SetPanelsShown(true);
    SetButtons(false);
    Engine::Log::Info(fmt::format("Settings: opened (sound {0}, vibration {1})",
                                  audioButton && !audioButton->IsOn() ? "off" : "on",
                                  vibrationButton && !vibrationButton->IsOn() ? "off" : "on"));
}

void SettingsUI::CloseSettings() {
    if (_state == State::Closed || _state == State::Closing) return;
    _state = State::Closing;
    // The opening button returns while the panel is still sliding out, which is what lets a tap
    // turn the close around.
    SetButtons(true);
    _buttonsMoveSequence.Kill();

    namespace T = Engine::Tweens;
    using Engine::Ease;
    // No start poses are set this time: the tweens leave from wherever an interrupted opening had
    // brought each widget.
    auto sequence = T::Sequence();
    if (titleRect)
        sequence.Insert(
            0.f,
            T::AnchorPos(*titleRect, _titleAnchoredPosition + Engine::Vector2{0.f, TITLE_OFFSET},
                         CLOSE_SECONDS)
                .SetEase(Ease::OutSine));
    if (titleText)
        sequence.Insert(0.f, T::Fade(*titleText, 0.f, CLOSE_SECONDS).SetEase(Ease::OutSine));
    if (buttonsHolderImage)
        sequence.Insert(0.f,
                        T::Fade(*buttonsHolderImage, 0.f, CLOSE_SECONDS).SetEase(Ease::OutSine));
    const int n = int(buttonRects.size());
    for (int j = 0; j < n; ++j) {
        Engine::UI::RectTransform* rect = buttonRects[size_t(j)];
        if (!rect) continue;
        const Engine::Vector2 away = _buttonAnchoredPositions[size_t(j)] - _screenWidth;
        sequence.Insert(0.f,
                        T::AnchorPos(*rect, away, ButtonMoveSeconds(j, n)).SetEase(Ease::InQuint));
    }
    // Hiding the panels and giving the HUD back wait for the end of the slide, or the animation
    // would be cut off from view.
    sequence.SetLink(gameObject().LifeToken()).OnComplete([this] {
        _state = State::Closed;
        SetPanelsShown(false);
        SetButtons(true);
        GameEvents::OnUIOnOffEvent.Invoke(UIOnOffParams{false, ON_OFF_KEY});
    });
    _buttonsMoveSequence = sequence;
}

void SettingsUI::AudioButton() {
    const bool wasOn = _isAudioOn;
    _isAudioOn = !_isAudioOn;
    // The new mute value equals the old on state: sound that was on becomes muted.
    AudioController::SetMute(AudioGroup::Master, wasOn);
}

void SettingsUI::VibrationButton() {
    _isVibrationOn = !_isVibrationOn;
    VibrationSystem::SetCanVibrate(_isVibrationOn);
}

void SettingsUI::RateUsButton() {
    RateUs::Request();
}

void SettingsUI::PrivacySettingsButton() {
    // The notice takes over when the service returns false for the request.
    if (!Engine::Services::PrivacySettingsService::Instance().ShowPrivacySettings())
        ShowPrivacyNotice();
}

void SettingsUI::OpenCreativeMenu() {
    // The close only starts here; its sequence plays on while the creative menu opens.
    CloseSettings();
    if (auto* menu = CreativeMenu::Instance()) menu->OpenCreativeMenu();
}

void SettingsUI::ShowPrivacyNotice() {
    if (!privacyNoticeText) return;
    // A repeated tap starts the notice afresh: the old fade is stopped, the alpha goes back to 1
    // and the full wait begins again.
    _noticeSequence.Kill();
    auto& notice = *privacyNoticeText;
    notice.gameObject().SetActive(true);
    notice.color.a = 1.f;
    namespace T = Engine::Tweens;
    _noticeSequence = T::Sequence();
    // The text stays for NOTICE_SECONDS, fades over half a second and is then switched off; the
    // callback can use the pointer without a test because a null one returned at the top.
    _noticeSequence.AppendInterval(NOTICE_SECONDS)
        .Append(T::Fade(notice, 0.f, 0.5f).SetEase(Engine::Ease::InSine))
        .SetLink(gameObject().LifeToken())
        .OnComplete([this] { privacyNoticeText->gameObject().SetActive(false); });
}

}  // namespace Game
