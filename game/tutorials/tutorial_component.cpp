/*
 * Gives the tutorials their common start, clean-up and pointing hand. Start stores the manager and
 * then calls Init; when it returns early, _manager stays null and Manager() must not be used.
 * CreateHand may return null, so a step has to work without a hand.
 */
#include "game/tutorials/tutorial_component.h"

#include "game/dev/creative_menu.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/tutorials/tutorial_manager.h"
#include "game/tutorials/two_point_tutorial_hand.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace Game::TutorialSystem {

void TutorialComponent::Start() {
    if (CreativeMenu::IsCreative()) return;
    _manager = TutorialManager::Instance();
    if (!_manager) {
        Engine::Log::Error(name() + ": the scene has no TutorialManager; the tutorial stays off.");
        return;
    }
    Init();
}

void TutorialComponent::OnDisable() {
    RemoveAllListeners();
}

void TutorialComponent::OnDestroy() {
    // The manager's line holds plain pointers, so a destroyed tutorial must leave it. The instance
    // is looked up afresh because _manager may never have been set.
    if (auto* manager = TutorialManager::Instance()) manager->Forget(*this);
}

TwoPointTutorialHand* TutorialComponent::CreateHand() {
    // Only one hand is tracked, so the earlier one is put away before its pointer is replaced.
    RemoveHand();
    Engine::Runtime& rt = gameObject().runtime();
    if (!rt.resources().HasTemplate(twoPointTutorialHandPrefab)) {
        Engine::Log::Error(name() + ": no hand template at \"" + twoPointTutorialHandPrefab +
                           "\"; the tutorial goes on without its hand.");
        return nullptr;
    }
    Engine::GameObject& object = rt.Instantiate(twoPointTutorialHandPrefab, &gameObject());
    _twoPointTutorialHand = object.GetComponent<TwoPointTutorialHand>();
    if (!_twoPointTutorialHand)
        _twoPointTutorialHand = &object.AddComponent<TwoPointTutorialHand>();
    return _twoPointTutorialHand;
}

void TutorialComponent::RemoveHand() {
    if (!_twoPointTutorialHand) return;
    _twoPointTutorialHand->Deactivate();
    _twoPointTutorialHand = nullptr;
}

Engine::Vector2 TutorialComponent::SellAreaPosition() {
    if (const auto* sell = SellAreaManager::Instance()) return sell->SellAreaPosition();
    return {};
}

}  // namespace Game::TutorialSystem
