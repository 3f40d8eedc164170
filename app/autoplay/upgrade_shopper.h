#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/plan.h"
#include "app/autoplay/snapshot.h"
#include "platform/engine/runtime.h"

// How the built-in player spends on the upgrade page: when the play screen's upgrade button
// shows that something can be bought and the purchase suits its purse, it taps the button, waits
// for the page to slide in, presses what it wants, one at a time, and closes the page with its X.
namespace App::Autoplay {

UpgradePageView ObserveUpgradePage(Engine::Runtime& runtime);

struct ShoppingHabits {
    double visitGap = 30.0;      // seconds between two visits to the page, at least
    double tapGap = 0.6;         // seconds between two presses on the page
    int tapsPerVisit = 8;        // purchases tried in one visit at most
    double slidePatience = 4.0;  // seconds to wait for the page's close button to come
    // An unlock is paid in the level's money, which also buys the expansions and the next
    // level: it is bought only when it costs at most this share of the purse, and never with the
    // money of an expansion the purse reaches now. Upgrades paid in diamonds are bought whenever
    // they can be.
    double unlockShare = 0.1;
    // Upgrades the player leaves alone. Auto Click buys level-0 groups on its own timer, into
    // the room the player keeps for its own pairs: the player places every jelly itself.
    std::vector<std::string> passedOver{"AddJellyAutoBuy"};
};

class UpgradeShopper {
public:
    explicit UpgradeShopper(ShoppingHabits habits = {}) : habits_(habits) {}

    // A tap on the page or its button, a short wait while the page slides, or nothing when the
    // shopper has no business now.
    std::optional<Plan> Decide(const Snapshot& s);

    // Whether the purse allows this purchase now.
    bool Wants(const Snapshot& s, const UpgradeOffer& offer) const;

    int visits() const { return visits_; }
    int purchases() const { return purchases_; }

private:
    ShoppingHabits habits_;
    double lastVisit_ = -1e9;
    double lastTap_ = -1e9;
    int visits_ = 0;
    int purchases_ = 0;
    int tapsThisVisit_ = 0;
};

}  // namespace App::Autoplay
