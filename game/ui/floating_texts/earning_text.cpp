#include "game/ui/floating_texts/earning_text.h"

#include "core/pooling/pooling_system.h"
#include "game/ui/floating_texts/child_path.h"
#include "game/ui/floating_texts/pop_and_rise.h"
#include "platform/engine/log.h"

namespace Kelvra::Helpers {

void EarningText::Resolve() {
    if (_resolved) return;
    _resolved = true;
    t = &transform();
    if (!pivot) pivot = FindChildPath(transform(), PIVOT_PATH);
    if (!pivot) Engine::Log::Error(gameObject().name() + ": no \"Pivot\" child to animate");
    if (!moneyText) moneyText = RequireAt<Engine::TextRenderer>(transform(), MONEY_TEXT_PATH);
    if (!diamondText) diamondText = RequireAt<Engine::TextRenderer>(transform(), DIAMOND_TEXT_PATH);
}

void EarningText::SetColor(Engine::Color moneyColor, Engine::Color diamondColor) {
    Resolve();
    if (moneyText) moneyText->color = moneyColor;
    if (diamondText) diamondText->color = diamondColor;
}

void EarningText::Execute(const std::string& money, const std::string& diamond,
                          Engine::Vector3 localPosition) {
    Resolve();
    t->localPosition = localPosition;
    if (moneyText) moneyText->text = money;
    if (diamondText) diamondText->text = diamond;
    _sequence.Kill(false);
    if (!pivot) {
        KelvraCore::Pooling::PoolingSystem::ReturnToPool(gameObject());
        return;
    }
    Engine::GameObject* self = &gameObject();
    _sequence = PopAndRise(*pivot, ScaleDuration, MoveDuration,
                           [self] { KelvraCore::Pooling::PoolingSystem::ReturnToPool(*self); });
}

}  // namespace Kelvra::Helpers
