#pragma once

#include <optional>
#include <vector>

#include "app/autoplay/plan.h"
#include "platform/engine/math.h"
#include "platform/engine/runtime.h"

// How the built-in player spends on the upgrade page: when the play screen's upgrade button
// shows that something can be bought, it taps it, waits for the page to slide in, presses every
// unlock or upgrade button it can afford, one at a time, and closes the page with its X.
namespace App::Autoplay {

// The upgrade page and its buttons as the screen shows them (screen pixels).
struct UpgradePageView {
    bool present = false;  // the scene has an upgrade page
    bool open = false;
    std::optional<Engine::Vector2> inGameButton;  // shown while something can be bought
    std::optional<Engine::Vector2> closeButton;   // once the page has slid in
    std::vector<Engine::Vector2> affordable;      // unlock and upgrade buttons that can be pressed
};

UpgradePageView ObserveUpgradePage(Engine::Runtime& runtime);

struct ShoppingHabits {
    double visitGap = 30.0;      // seconds between two visits to the page, at least
    double tapGap = 0.6;         // seconds between two presses on the page
    int tapsPerVisit = 8;        // purchases tried in one visit at most
    double slidePatience = 4.0;  // seconds to wait for the page's close button to come
};

class UpgradeShopper {
public:
    explicit UpgradeShopper(ShoppingHabits habits = {}) : habits_(habits) {}

    // A tap on the page or its button, or nothing when the shopper has no business now. While
    // the play area wants room the money is kept for the expansion: no visit starts.
    std::optional<Plan> Decide(const UpgradePageView& page, double time,
                               bool areaWantsRoom = false);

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
