/*
 * Runs two endless tweens on the glow image, one for size and one for opacity, from OnEnable until
 * OnDisable. Without a glow no tween is started.
 */
#include "game/tutorials/hint_pulse.h"

#include "platform/tween/transform_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace Game::TutorialSystem {

void HintPulse::OnEnable() {
    if (!glow) return;
    glow->gameObject().SetActive(true);
    Engine::Transform& t = glow->transform();
    _scaleTween.Kill();
    _fadeTween.Kill();
    // Fixed starting values make the pulse begin alike wherever the last one stopped. Scale goes
    // from 0.96 to 1.08 while alpha goes from 1 to 0.45, then both return, 1.2 seconds in all.
    t.localScale = {0.96f, 0.96f, 1.f};
    glow->color.a = 1.f;
    _scaleTween = Engine::Tweens::Scale(t, 1.08f, PULSE_DURATION)
                      .SetEase(Engine::Ease::InOutSine)
                      .SetLoops(Engine::kEndlessLoops, Engine::LoopType::Yoyo)
                      .SetLink(glow->LifeToken());
    _fadeTween = Engine::Tweens::Fade(*glow, 0.45f, PULSE_DURATION)
                     .SetEase(Engine::Ease::InOutSine)
                     .SetLoops(Engine::kEndlessLoops, Engine::LoopType::Yoyo)
                     .SetLink(glow->LifeToken());
}

void HintPulse::OnDisable() {
    _scaleTween.Kill();
    _fadeTween.Kill();
    if (glow) glow->gameObject().SetActive(false);
}

}  // namespace Game::TutorialSystem
