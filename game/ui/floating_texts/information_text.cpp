#include "game/ui/floating_texts/information_text.h"

#include "core/pooling/pooling_system.h"
#include "game/ui/floating_texts/child_path.h"
#include "game/ui/floating_texts/pop_and_rise.h"
#include "platform/engine/log.h"

namespace Kelvra::Helpers {

void InformationText::Resolve() {
    if (_resolved) return;
    _resolved = true;
    t = &transform();
    if (!pivot) pivot = FindChildPath(transform(), PIVOT_PATH);
    if (!pivot) Engine::Log::Error(gameObject().name() + ": no \"Pivot\" child to animate");
    if (!infoText) infoText = RequireAt<Engine::TextRenderer>(transform(), TEXT_PATH);
}

void InformationText::SetColor(Engine::Color color) {
    Resolve();
    if (infoText) infoText->color = color;
}

void InformationText::SetParent(Engine::Transform* parent) {
    Resolve();
    t->SetParent(parent, false);
}

void InformationText::Execute(const std::string& text, Engine::Vector3 localPosition) {
    Resolve();
    t->localPosition = localPosition;
    if (infoText) infoText->text = text;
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
