#pragma once

#include "platform/engine/math.h"

// Where the HUD sits on the 1080 x 1920 reference layout (canvas units; the safe panel may be
// smaller than the screen, everything is anchored to its edges).
namespace Scenes::HudLayout {

using Engine::Vector2;

inline constexpr float kTopRowY = -80.f;  // centre of the level badge and the counters
inline constexpr float kColorBarY = -190.f;
inline constexpr float kLevelBarY = -278.f;
inline constexpr float kLevelBarCaptionY = -58.f;  // the tray caption, from the level bar's centre
inline constexpr Vector2 kCounterSize{320.f, 96.f};
inline constexpr float kCounterInset = 195.f;  // counter centres from the left and right edges

inline constexpr float kButtonRowY = 150.f;  // centre of the bottom buttons, from the bottom
inline constexpr Vector2 kButtonSize{320.f, 220.f};
inline constexpr float kButtonInset = 210.f;        // button centres from the left and right edges
inline constexpr Vector2 kOfferSize{230.f, 220.f};  // the free-jelly offer between them
inline constexpr float kCountY = 322.f;             // the jelly count, above the buttons

}  // namespace Scenes::HudLayout
