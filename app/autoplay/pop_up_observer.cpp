/*
 * Reads the active pop-up and the level's elevator into plain views. ObservePopUp goes from the
 * manager's active key to the pop-up's object, then keeps those claim buttons whose names map to
 * an answer and whose centres are on screen. ObserveElevator goes through a job controller that it
 * looks up once and stores in the caller's reference.
 */
#include "app/autoplay/pop_up_observer.h"

#include "game/agents/feature_hooks.h"
#include "game/agents/jobs/agent_job_controller.h"
#include "game/offers/popups/pop_up_claim_button.h"
#include "game/offers/popups/pop_up_manager.h"
#include "platform/ui/rect_transform.h"

namespace App::Autoplay {

namespace {

constexpr std::string_view kRewarded = "RewardedButton";

std::optional<Engine::Vector2> OnScreenCentre(Engine::Runtime& rt, const Engine::GameObject& o) {
    auto* rect = o.GetComponent<Engine::UI::RectTransform>();
    if (!rect) return std::nullopt;
    const Engine::UI::RectLayout layout = rect->ComputeLayout();
    const Engine::Vector2 centre = layout.toScreen.Apply(layout.rect.Center());
    const auto& display = rt.display();
    if (centre.x < 0.f || centre.y < 0.f || centre.x > float(display.width) ||
        centre.y > float(display.height))
        return std::nullopt;
    return centre;
}

}  // namespace

std::optional<AnswerKind> AnswerOfButton(const std::string& name) {
    if (name == "ClaimButton") return AnswerKind::Claim;
    if (name == "NoThanksButton") return AnswerKind::NoThanks;
    // A prefix match, unlike the two exact ones above: "RewardedButtonBig" would count as Rewarded
    // too, while "ClaimButtonBig" is no answer at all.
    if (name.starts_with(kRewarded)) return AnswerKind::Rewarded;
    return std::nullopt;
}

PopUpView ObservePopUp(Engine::Runtime& rt) {
    PopUpView view;
    const auto* manager = Game::PopUp::PopUpManager::Instance();
    if (!manager || !manager->IsAnyPopUpOpen()) return view;
    view.open = true;
    view.key = static_cast<int>(manager->ActiveKey());
    view.name = Game::PopUp::EnumName(manager->ActiveKey());
    const auto* popUp = dynamic_cast<const Engine::Component*>(manager->Find(manager->ActiveKey()));
    // The view returned here is open with its key and name but no buttons, so a reader must cope
    // with an open pop-up that can't be answered yet.
    if (!popUp || !popUp->gameObject().activeInHierarchy()) return view;
    for (auto* button :
         popUp->gameObject().GetComponentsInChildren<Game::PopUp::PopUpClaimButton>()) {
        const Engine::GameObject& object = button->gameObject();
        const auto kind = AnswerOfButton(object.name());
        if (!kind || !object.activeInHierarchy()) continue;
        const auto centre = OnScreenCentre(rt, object);
        if (!centre) continue;
        // Buttons that can't be pressed yet are kept with their flag, because PopUpAnswerer waits
        // for a decline button that is present but not interactable.
        view.buttons.push_back({*kind, object.name(), button->interactable, *centre});
    }
    return view;
}

ElevatorView ObserveElevator(Engine::Runtime& rt,
                             Engine::WeakRef<const Game::AgentJobController>& controller) {
    // The search through the scene's objects runs only while the reference is empty.
    if (!controller)
        if (auto* found = rt.FindObjectOfType<Game::AgentJobController>())
            controller = {found, found->LifeToken()};
    ElevatorView view;
    const Game::AgentJobController* jobs = controller.Get();
    const Game::ElevatorHook* elevator = jobs ? jobs->Elevator() : nullptr;
    // Without a controller or an elevator the view keeps its defaults, with present unset.
    if (!elevator) return view;
    view.present = true;
    view.active = elevator->IsElevatorActive();
    view.wishLevelingIndex = elevator->CurrentWishLevelingIndex();
    view.wishColoringIndex = elevator->CurrentWishColoringIndex();
    view.collectPoint = elevator->GetCollectPoint();
    return view;
}

}  // namespace App::Autoplay
