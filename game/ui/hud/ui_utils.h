#pragma once

#include "platform/engine/math.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

// Fits the 1080 x 1920 reference layout inside any screen, and the safe panel inside the
// device's safe area (notches, rounded corners, system bars).
struct UIUtils {
    static constexpr Engine::Vector2 kReferenceResolution{1080.f, 1920.f};

    // The canvas scale that fits `from` inside `to`: the smaller of the two ratios.
    static float ScaleFor(Engine::Vector2 from, Engine::Vector2 to);
    static void CanvasScale(Engine::UI::Canvas& canvasScaler);
    static void CanvasScale(Engine::UI::Canvas& canvasScaler, Engine::Vector2 from,
                            Engine::Vector2 to);

    // The rect's anchors cover the safe area as fractions of the canvas's pixel rectangle.
    static void SetSafeArea(Engine::UI::Canvas& canvas, Engine::UI::RectTransform& safeArea);
    static void SetSafeArea(Engine::Rect safe, Engine::Vector2 canvasPixels,
                            Engine::UI::RectTransform& safeArea);
};

}  // namespace Game
