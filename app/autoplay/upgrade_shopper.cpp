#include "app/autoplay/upgrade_shopper.h"

#include <algorithm>

#include "game/major_upgrades/major_upgrade_item.h"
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

// The row's button of that name, where the screen shows it: inside the list's visible part.
std::optional<Engine::Vector2> RowButton(Engine::Runtime& rt,
                                         const Game::MajorUpgrades::MajorUpgradeItem& item,
                                         const std::string& name) {
    const Engine::Transform* content = item.gameObject().transform().parent();
    const Engine::Transform* list = content ? content->parent() : nullptr;
    auto* listRect = list ? list->gameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
    for (auto* button :
         item.gameObject().GetComponentsInChildren<Game::PopUp::PopUpClaimButton>()) {
        if (button->gameObject().name() != name || !button->interactable) continue;
        const auto centre = Centre(rt, button->gameObject());
        if (centre && listRect && !listRect->GetScreenRect().Contains(*centre)) return std::nullopt;
        return centre;
    }
    return std::nullopt;
}

// The rows are named after their upgrade: "MajorUpgradeItem_<kind>".
std::string KindOf(const Game::MajorUpgrades::MajorUpgradeItem& item) {
    const std::string& name = item.gameObject().name();
    const auto cut = name.find('_');
    return cut == std::string::npos ? name : name.substr(cut + 1);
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
    // The buttons are looked for only once the page has settled: a sliding page moves them.
    const bool settled = view.open && manager->CloseButtonsInteractable();
    for (auto* button : canvas->GetComponentsInChildren<Game::PopUp::PopUpClaimButton>()) {
        const Engine::GameObject& o = button->gameObject();
        if (o.name() == "UpgradeInGameButton" && !view.open)
            view.inGameButton = Centre(rt, o);
        else if (o.name() == "UpgradeMenuButton" && !view.open && manager->AnyPurchasable())
            view.menuButton = Centre(rt, o);
        else if (o.name() == "CloseButton" && settled)
            view.closeButton = Centre(rt, o);
    }
    // What can be paid now is known even while the page is away, so a visit is made only for a
    // purchase the player wants.
    for (auto* item :
         canvas->GetComponentsInChildren<Game::MajorUpgrades::MajorUpgradeItem>(true)) {
        using Currency = Game::MajorUpgrades::MajorUpgradeItem::ControlState;
        if (!item->gameObject().activeSelf() || !item->CanPurchase()) continue;
        const bool unlock = item->WatchedCurrency() == Currency::Money;
        UpgradeOffer offer;
        if (settled) offer.at = RowButton(rt, *item, unlock ? "UnlockButton" : "UpgradeButton");
        offer.moneyCost = unlock ? item->UnlockCost() : 0.0;
        offer.kind = KindOf(*item);
        view.offers.push_back(std::move(offer));
    }
    return view;
}

bool UpgradeShopper::Wants(const Snapshot& s, const UpgradeOffer& offer) const {
    if (std::find(habits_.passedOver.begin(), habits_.passedOver.end(), offer.kind) !=
        habits_.passedOver.end())
        return false;
    if (offer.moneyCost <= 0.0) return true;
    // An expansion the purse reaches now goes first.
    const ButtonView& expand = s.button(ButtonKind::AreaExpand);
    const bool expansionDue = expand.shown && expand.interactable && s.money >= s.expandCost;
    return offer.moneyCost <= habits_.unlockShare * s.money &&
           (!expansionDue || s.money - offer.moneyCost >= s.expandCost);
}

std::optional<Plan> UpgradeShopper::Decide(const Snapshot& s) {
    const UpgradePageView& page = s.upgrades;
    if (!page.present) return std::nullopt;
    const auto wanted = [&](const UpgradeOffer& offer) { return Wants(s, offer); };
    if (!page.open) {
        // The in-game button comes back only when something new becomes affordable; the menu
        // button is always there and bounces while something can be bought.
        const auto& button = page.inGameButton ? page.inGameButton : page.menuButton;
        if (!button || s.time - lastVisit_ < habits_.visitGap ||
            std::none_of(page.offers.begin(), page.offers.end(), wanted))
            return std::nullopt;
        lastVisit_ = s.time;
        lastTap_ = s.time;
        ++visits_;
        tapsThisVisit_ = 0;
        return Plan{TapPlan{ButtonKind::PopUpAnswer, *button}};
    }
    // The page is sliding in, or a purchase was just made: look again in a moment.
    if (!page.closeButton) {
        // A page that never settles is left to the rest of play rather than waited on forever.
        if (s.time - lastTap_ > habits_.slidePatience) return std::nullopt;
        return Plan{WaitPlan{0.1}};
    }
    if (s.time - lastTap_ < habits_.tapGap) return Plan{WaitPlan{0.1}};
    lastTap_ = s.time;
    const auto next = std::find_if(page.offers.begin(), page.offers.end(),
                                   [&](const UpgradeOffer& o) { return o.at && wanted(o); });
    // A press that buys nothing (the button did not answer) is not repeated past the cap.
    if (next != page.offers.end() && tapsThisVisit_++ < habits_.tapsPerVisit) {
        ++purchases_;
        return Plan{TapPlan{ButtonKind::PopUpAnswer, *next->at}};
    }
    lastVisit_ = s.time;
    // A close that did not close is not repeated: the rest of play goes on.
    if (tapsThisVisit_ > habits_.tapsPerVisit + 2) return std::nullopt;
    ++tapsThisVisit_;
    return Plan{TapPlan{ButtonKind::PopUpAnswer, *page.closeButton}};
}

}  // namespace App::Autoplay
