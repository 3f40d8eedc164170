/*
 * Turns display measurements into a canvas scale and safe-area anchors. In each pair of overloads,
 * one reads the display from the runtime and hands plain numbers to the other, which does the
 * work.
 */
#include "game/ui/hud/ui_utils.h"

#include <algorithm>

#include "platform/engine/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Game {

using Engine::Vector2;

float UIUtils::ScaleFor(Vector2 from, Vector2 to) {
    if (from.x <= 0.f || from.y <= 0.f) return 1.f;
    // A 1080 x 2400 screen gives ratios of 1 and 1.25; taking 1 keeps the full reference width on
    // screen.
    return std::min(to.x / from.x, to.y / from.y);
}

void UIUtils::CanvasScale(Engine::UI::Canvas& canvasScaler) {
    const Engine::DisplayState& d = canvasScaler.gameObject().runtime().display();
    CanvasScale(canvasScaler, kReferenceResolution, {float(d.width), float(d.height)});
}

void UIUtils::CanvasScale(Engine::UI::Canvas& canvasScaler, Vector2 from, Vector2 to) {
    const float factor = ScaleFor(from, to);
    if (factor <= 0.f) return;  // no screen yet: keep what the canvas has
    canvasScaler.scaleMode = Engine::UI::CanvasScaleMode::ConstantPixelSize;
    canvasScaler.SetScaleFactor(factor);
}

void UIUtils::SetSafeArea(Engine::UI::Canvas& canvas, Engine::UI::RectTransform& safeArea) {
    const Engine::DisplayState& d = canvas.gameObject().runtime().display();
    SetSafeArea(d.safeArea, {float(d.width), float(d.height)}, safeArea);
}

void UIUtils::SetSafeArea(Engine::Rect safe, Vector2 canvasPixels,
                          Engine::UI::RectTransform& safeArea) {
    // Full stretch is set first, so the rect still covers its parent when the canvas has no size
    // yet and the division below is skipped.
    safeArea.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    safeArea.pivot = {0.5f, 0.5f};
    if (canvasPixels.x <= 0.f || canvasPixels.y <= 0.f) return;
    // On a 2400-high canvas, a safe area from y 120 with height 2160 gives vertical anchors of
    // 0.05 and 0.95.
    safeArea.anchorMin = {safe.x / canvasPixels.x, safe.y / canvasPixels.y};
    safeArea.anchorMax = {(safe.x + safe.width) / canvasPixels.x,
                          (safe.y + safe.height) / canvasPixels.y};
    safeArea.anchoredPosition = {};
    safeArea.sizeDelta = {};
}

}  // namespace Game
