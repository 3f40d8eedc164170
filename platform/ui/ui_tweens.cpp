/*
 * Each tween is made from a getter and a setter on the current manager, then handed to Bind with
 * the component it animates. The lambdas hold a plain pointer to that component, so a tween must
 * not run once the component is gone; a new tween here needs the same Bind call.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/tween/detail/bind.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace Engine::Tweens {
using detail::Bind;
using detail::Manager;

Tween AnchorPos(UI::RectTransform& rect, Vector2 end, float duration) {
    UI::RectTransform* r = &rect;
    return Bind(Manager().To<Vector2>([r] { return r->anchoredPosition; },
                                      [r](Vector2 v) { r->anchoredPosition = v; }, end, duration),
                rect);
}

// Writes x alone, so it can run beside AnchorPosY on the same rect. AnchorPos writes both
// coordinates and would compete with either.
Tween AnchorPosX(UI::RectTransform& rect, float end, float duration) {
    UI::RectTransform* r = &rect;
    return Bind(Manager().To<float>([r] { return r->anchoredPosition.x; },
                                    [r](float x) { r->anchoredPosition.x = x; }, end, duration),
                rect);
}

Tween AnchorPosY(UI::RectTransform& rect, float end, float duration) {
    UI::RectTransform* r = &rect;
    return Bind(Manager().To<float>([r] { return r->anchoredPosition.y; },
                                    [r](float y) { r->anchoredPosition.y = y; }, end, duration),
                rect);
}

Tween SizeDelta(UI::RectTransform& rect, Vector2 end, float duration) {
    UI::RectTransform* r = &rect;
    return Bind(Manager().To<Vector2>([r] { return r->sizeDelta; },
                                      [r](Vector2 v) { r->sizeDelta = v; }, end, duration),
                rect);
}

// Writes all four channels, alpha included, so running it together with Fade on one graphic makes
// the two overwrite each other's alpha.
Tween Colour(UI::Graphic& graphic, Color end, float duration) {
    UI::Graphic* g = &graphic;
    return Bind(Manager().To<Color>([g] { return g->color; }, [g](Color c) { g->color = c; }, end,
                                    duration),
                graphic);
}

Tween Fade(UI::Graphic& graphic, float endAlpha, float duration) {
    UI::Graphic* g = &graphic;
    return Bind(Manager().ToAlpha([g] { return g->color; }, [g](Color c) { g->color = c; },
                                  endAlpha, duration),
                graphic);
}

}  // namespace Engine::Tweens
