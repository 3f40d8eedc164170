#pragma once

#include "platform/engine/math.h"
#include "platform/engine/runtime.h"

// The settings canvas over the HUD: the gear in the top-left corner, clear of the money and the
// colour bar, and the panel it opens. The gear and the close button share that corner, so the
// same spot opens and closes the panel. Objects are named for input scripts: "SettingsButton",
// "CloseSettingsButton", "SoundButton", "VibrationButton", "RateUsButton", "PrivacyButton",
// "CreativeMenuButton".
namespace Scenes {

inline constexpr int kSettingsSortingOrder = 50;  // over the HUD (10), under the pop-ups (100)

Engine::GameObject& BuildSettingsPanel(Engine::Runtime& runtime);

namespace SettingsLayout {
inline constexpr Engine::Vector2 kGearPosition{86.f, -236.f};  // from the safe panel's top left
inline constexpr float kGearSize = 130.f;
inline constexpr float kTitleY = 520.f;  // from the centre
inline constexpr float kFirstButtonY = 285.f;
inline constexpr float kButtonSpacing = 205.f;
inline constexpr Engine::Vector2 kButtonSize{720.f, 175.f};
}  // namespace SettingsLayout

}  // namespace Scenes
