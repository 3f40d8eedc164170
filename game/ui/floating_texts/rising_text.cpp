/*
 * Plays a floating text's life on its pivot and returns the object to the pool at the end.
 * RiseFrom relies on t, so the income texts call their own Resolve before it.
 */
#include "game/ui/floating_texts/rising_text.h"

#include "core/pooling/pooling_system.h"
#include "game/ui/floating_texts/child_path.h"
#include "platform/engine/log.h"

namespace Kelvra::Helpers {

void RisingText::Resolve() {
    if (_resolved) return;
    // Set before the lookups, so a failed one is logged once and not repeated.
    _resolved = true;
    if (!pivot) pivot = FindChildPath(transform(), PIVOT_PATH);
    if (!pivot) Engine::Log::Error(gameObject().name() + ": no \"Pivot\" child to animate");
    ResolveTexts();
}

void RisingText::Rise(const PopAndRiseTiming& timing) {
    // Stops an earlier run, whose callback would otherwise return the object during the new one.
    _sequence.Kill(false);
    if (!pivot) {
        KelvraCore::Pooling::PoolingSystem::ReturnToPool(gameObject());
        return;
    }
    Engine::GameObject* self = &gameObject();
    _sequence = PopAndRise(*pivot, timing,
                           [self] { KelvraCore::Pooling::PoolingSystem::ReturnToPool(*self); });
}

void IncomeText::RiseFrom(Engine::Vector3 localPosition) {
    t->localPosition = localPosition;
    PopAndRiseTiming timing;
    timing.scaleDuration = ScaleDuration;
    timing.moveDuration = MoveDuration;
    Rise(timing);
}

}  // namespace Kelvra::Helpers
