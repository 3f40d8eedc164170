/*
 * Shows a coloured banner with one of three faces at a target and hands its object back to the
 * pool afterwards. The Execute methods fill in the text their face needs, if any, and pass a
 * colour and a face to Show, which places the banner and runs the whole animation on _sequence.
 */
#include "game/ui/floating_texts/bonus_or_critical_text.h"

#include <fmt/format.h>

#include "core/extensions/number_text.h"
#include "core/pooling/pooling_system.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace Kelvra::Helpers {

std::string BonusOrCriticalText::IncreasedIncomeText(float criticalMultiplier) {
    return fmt::format("x{0} Increased Income",
                       KelvraCore::Utilities::NumberText::Shortest(criticalMultiplier));
}

void BonusOrCriticalText::ExecuteCriticalMoneyText(float criticalMultiplier,
                                                   Engine::Transform& target, float endPositionY) {
    if (moneyText) moneyText->text = IncreasedIncomeText(criticalMultiplier);
    Show(target, criticalSellColor, moneyHolder, endPositionY);
}

void BonusOrCriticalText::ExecuteBonusDiamondText(Engine::Transform& target, float endPositionY) {
    Show(target, bonusDiamondColor, diamondHolder, endPositionY);
}

void BonusOrCriticalText::ExecuteBoth(float criticalMultiplier, Engine::Transform& target,
                                      float endPositionY) {
    if (bothMoneyText) bothMoneyText->text = IncreasedIncomeText(criticalMultiplier);
    Show(target, bothColor, bothHolder, endPositionY);
}

void BonusOrCriticalText::Show(Engine::Transform& target, Engine::Color outline,
                               Engine::GameObject* face, float endPositionY) {
    Engine::Transform& banner = transform();
    // The banner comes from a pool, so its scale and position are reset under the new parent;
    // nothing remains of its last use.
    banner.SetParent(&target, false);
    banner.localScale = Engine::Vector3::One();
    banner.localPosition = {};
    if (backgroundOutline) backgroundOutline->color = outline;
    HideFaces();  // a banner taken again mid-animation shows only its new face
    if (face) face->SetActive(true);

    // Read once, so the banner sinks back to this height even if the target moves meanwhile.
    const float startY = target.GetPosition().y;
    // Killed without completing, so that the earlier run's callback does not return the banner to
    // the pool just as it is shown again.
    _sequence.Kill(false);
    Engine::GameObject* self = &gameObject();
    _sequence = Engine::Tweens::Sequence();
    // The steps follow one another: 0.4 + 1 + 0.25 = 1.65 seconds until the banner goes back.
    _sequence
        .Append(Engine::Tweens::MoveY(banner, endPositionY, RiseDuration)
                    .SetEase(Engine::Ease::OutBack))
        .AppendInterval(HoldDuration)
        .Append(Engine::Tweens::MoveY(banner, startY, SinkDuration).SetEase(Engine::Ease::OutBack))
        .SetLink(gameObject().LifeToken())
        .OnComplete([this, self] {
            HideFaces();
            KelvraCore::Pooling::PoolingSystem::ReturnToPool(*self);
        });
}

void BonusOrCriticalText::HideFaces() {
    for (Engine::GameObject* face : {moneyHolder, diamondHolder, bothHolder})
        if (face) face->SetActive(false);
}

}  // namespace Kelvra::Helpers
