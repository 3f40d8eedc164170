#include "app/autoplay/upgrade_shopper.h"

#include "game/major_upgrades/major_upgrades_manager.h"
#include "game/offers/popups/pop_up_claim_button.h"
#include "platform/ui/rect_transform.h"

namespace App::Autoplay {

namespace {

std::optional<Engine::Vector2> Centre(Engine::Runtime& rt, const Engine::GameObject& o) {
    if (!o.activeInHierarchy()) return std::nullopt;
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

UpgradePageView ObserveUpgradePage(Engine::Runtime& rt) {
    UpgradePageView view;
    const auto* manager = Game::MajorUpgrades::MajorUpgradesManager::Instance();
    if (!manager || !manager->IsActivated()) return view;
    view.present = true;
    view.open = manager->IsUpgradeMenuOpened();
    const Engine::GameObject* canvas = rt.FindObject("MajorUpgradesCanvas");
    if (!canvas) return view;
    for (auto* button : canvas->GetComponentsInChildren<Game::PopUp::PopUpClaimButton>()) {
        const Engine::GameObject& o = button->gameObject();
        const std::string& name = o.name();
        if (name == "UpgradeInGameButton" && !view.open) {
            view.inGameButton = Centre(rt, o);
        } else if (view.open && manager->CloseButtonsInteractable()) {
            if (name == "CloseButton")
                view.closeButton = Centre(rt, o);
            else if ((name == "UnlockButton" || name == "UpgradeButton") && button->interactable)
                if (auto centre = Centre(rt, o)) view.affordable.push_back(*centre);
        }
    }
    return view;
}

std::optional<Plan> UpgradeShopper::Decide(const UpgradePageView& page, double time,
                                           bool areaWantsRoom) {
    if (!page.present) return std::nullopt;
    if (!page.open) {
        if (!page.inGameButton || areaWantsRoom || time - lastVisit_ < habits_.visitGap)
            return std::nullopt;
        lastVisit_ = time;
        lastTap_ = time;
        ++visits_;
        tapsThisVisit_ = 0;
        return Plan{TapPlan{ButtonKind::PopUpAnswer, *page.inGameButton}};
    }
    // The page is sliding in, or a purchase was just made: look again in a moment.
    if (!page.closeButton) {
        // A page that never settles is left to the rest of play rather than waited on forever.
        if (time - lastTap_ > habits_.slidePatience) return std::nullopt;
        return Plan{WaitPlan{0.1}};
    }
    if (time - lastTap_ < habits_.tapGap) return Plan{WaitPlan{0.1}};
    lastTap_ = time;
    // A press that buys nothing (the button did not answer) is not repeated past the cap.
    if (!page.affordable.empty() && tapsThisVisit_++ < habits_.tapsPerVisit) {
        ++purchases_;
        return Plan{TapPlan{ButtonKind::PopUpAnswer, page.affordable.front()}};
    }
    lastVisit_ = time;
    // A close that did not close is not repeated: the rest of play goes on.
    if (tapsThisVisit_ > habits_.tapsPerVisit + 2) return std::nullopt;
    return Plan{TapPlan{ButtonKind::PopUpAnswer, *page.closeButton}};
}

}  // namespace App::Autoplay
