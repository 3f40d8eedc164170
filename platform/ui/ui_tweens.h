#pragma once

#include "platform/engine/math.h"
#include "platform/tween/tween.h"

namespace Engine::UI {
class Graphic;
class RectTransform;
}  // namespace Engine::UI

// Tweens of UI rectangles and graphics, on the current manager. Each targets the component it
// animates, so Tweens::KillAll(&component) stops them, and is linked to its object's life.
namespace Engine::Tweens {

Tween AnchorPos(UI::RectTransform& rect, Vector2 end, float duration);
Tween AnchorPosX(UI::RectTransform& rect, float end, float duration);
Tween AnchorPosY(UI::RectTransform& rect, float end, float duration);
Tween SizeDelta(UI::RectTransform& rect, Vector2 end, float duration);

Tween Colour(UI::Graphic& graphic, Color end, float duration);
// The graphic's alpha only; its red, green and blue stay free.
Tween Fade(UI::Graphic& graphic, float endAlpha, float duration);

}  // namespace Engine::Tweens
