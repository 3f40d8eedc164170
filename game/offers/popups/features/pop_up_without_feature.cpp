#include "game/offers/popups/features/pop_up_without_feature.h"

#include <fmt/format.h>

#include "game/offers/popups/pop_up_base.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace Game::PopUp {

namespace {

Engine::Sequence FinishNextFrame(Engine::WeakRef<PopUpBase> popUp) {
    co_await Engine::NextFrame{};
    if (PopUpBase* self = popUp.Get()) self->PopUpDone();
}

}  // namespace

void FinishWithoutFeature(PopUpBase& popUp, std::string_view featureName) {
    Engine::Log::Error(fmt::format(
        "The {0} pop-up was asked to open, but this level has no {1}: it closes without a gift.",
        EnumName(popUp.key), featureName));
    popUp.Close();
    // Not owned by the pop-up: its hidden object would end the sequence before it runs.
    Engine::Runtime::Current().StartSequence(FinishNextFrame(popUp.WeakSelf(&popUp)));
}

}  // namespace Game::PopUp
