/*
 * Applies the canvas scale and the safe-area anchors on waking, then compares the display with the
 * values last applied and repeats the work only when the size or the safe area differs.
 */
#include "game/ui/hud/adjust_canvas.h"

#include "game/ui/hud/ui_utils.h"
#include "platform/engine/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace Game {

void AdjustCanvas::Awake() {
    if (!canvas) canvas = GetComponent<Engine::UI::Canvas>();
    if (!canvasScaler) canvasScaler = canvas;
    if (safePanelImage) safePanelImage->SetEnabled(showSafePanel);
    Adjust();
}

void AdjustCanvas::Adjust() {
    const Engine::DisplayState& d = gameObject().runtime().display();
    if (canvasScaler) UIUtils::CanvasScale(*canvasScaler);
    if (canvas && safePanel) UIUtils::SetSafeArea(*canvas, *safePanel);
    // What was just applied is kept so that Update can tell a changed display from an unchanged
    // one.
    _appliedSafeArea = d.safeArea;
    _appliedWidth = d.width;
    _appliedHeight = d.height;
}

void AdjustCanvas::Update() {
    if (!adjustUpdate) return;
    const Engine::DisplayState& d = gameObject().runtime().display();
    if (d.width != _appliedWidth || d.height != _appliedHeight || d.safeArea != _appliedSafeArea)
        Adjust();
}

}  // namespace Game
