/*
 * Shrinks the decline button to nothing, then after 2 seconds grows it back over half a second and
 * makes it pressable.
 */
#include "game/offers/popups/no_thanks.h"

#include "game/offers/popups/pop_up_claim_button.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_system.h"

namespace Game::PopUp {

void NoThanks::Open() {
    if (!button) return;
    Engine::TweenSystem::Of(gameObject().runtime());
    button->SetInteractable(false);
    // When the offer reopens within those 2.5 seconds, the earlier tween must go, or its
    // completion would enable the button too soon.
    _openAnim.Kill();
    Engine::Transform& t = button->transform();
    t.localScale = {0.f, 0.f, 0.f};
    PopUpClaimButton* target = button;
    auto life = button->LifeToken();
    _openAnim = Engine::Tweens::Scale(t, 1.f, APPEAR_DURATION)
                    .SetEase(Engine::Ease::OutBack)
                    .SetDelay(APPEAR_DELAY)
                    .SetLink(life)
                    .OnComplete([target] { target->SetInteractable(true); });
}

void NoThanks::OnDestroy() {
    _openAnim.Kill();
}

}  // namespace Game::PopUp
