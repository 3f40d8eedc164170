#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/autoplay/given_up.h"
#include "app/autoplay/plan.h"

// The built-in player's judgement: a greedy person's play of the merge loop. Press next level
// and expand as soon as they are affordable, bring equal groups together, keep buying while the
// tray has room to move in, take the free jellies on offer, and sell what can no longer grow (or
// the biggest group when stuck).
namespace App::Autoplay {

// Which group to sell when the play is stuck (no room or no money and nothing can merge).
enum class StuckSale { Highest, Smallest };

// The player's habits. The defaults were measured on the first level: with them every seed tried
// completes it in well under an hour of game time.
struct Tuning {
    double buyPatience = 1.0;   // seconds to wait for a bought group to appear
    int maxFallingGroups = 1;   // buy only while fewer groups than this are still falling
    double fallPatience = 5.0;  // a group not landed after this long hangs above the pile
    // The share of the area's jelly limit the player fills while other moves remain: a full tray
    // leaves no room to drag a group past the others.
    double fillLimit = 0.6;
    // How many jellies the tray below the landing line takes per square unit, as the player
    // judges it before asking for a free jelly.
    float trayJelliesPerArea = 0.9f;
    // Bring equal groups together before buying more, so that the pile stays shallow. Pairs
    // that got stuck are tried again only when there is nothing better to do.
    bool mergeBeforeBuying = true;
    // Seconds between two free-jelly videos: the offer is taken whenever its jelly fits.
    double possibilityInterval = 8.0;
    double videoPatience = 3.0;  // after asking for a video, its answer takes a moment
    StuckSale stuckSale = StuckSale::Highest;
    // Sell a group as soon as the area could never hold what it takes to grow it.
    bool sellFinishedGroups = true;
    // A drag that got nowhere (the way is blocked) is forgotten after resting this long.
    double giveUpSeconds = 60.0;
    // A group in the way of a merge is sold from this level on, else moved aside.
    int minBlockerSaleLevel = 1;
    double idleWait = 0.1;
};

class Strategy {
public:
    explicit Strategy(Tuning tuning = {}) : tuning_(tuning), givenUp_(tuning.giveUpSeconds) {}

    // What to do now. Remembers its own purchases and requests, so each call is a decision
    // taken.
    Plan Decide(const Snapshot& snapshot);
    // The drag got nowhere; try it differently, or something else for a while.
    void DragFailed(const DragPlan& plan, double now);

    const Tuning& tuning() const { return tuning_; }

private:
    std::optional<TapPlan> Tap(const Snapshot& s, ButtonKind kind) const;
    // A button that asks for a rewarded video, at most one video at a time.
    std::optional<TapPlan> TapForVideo(const Snapshot& s, ButtonKind kind);
    std::optional<TapPlan> TapForFreeJelly(const Snapshot& s);
    // Taps the add-jelly button when a purchase is possible below the limit.
    std::optional<TapPlan> Buy(const Snapshot& s, int limit);
    // A group was bought or asked for: until it shows up (or the patience runs out) nothing
    // else is bought.
    void ExpectNewGroup(const Snapshot& s, double patience);
    bool WaitingForNewGroup(const Snapshot& s) const;
    // Notes when each group was first seen.
    void Watch(const Snapshot& s);
    // Groups not landed yet: still falling, or (hanging) too long in the air to land by waiting.
    int GroupsInTheAir(const Snapshot& s, bool hanging) const;
    // How many jellies the player lets the area hold while other moves remain.
    int PlayLimit(const Snapshot& s) const;
    bool RoomFor(const Snapshot& s, int jellies) const;
    // Finished groups (that can never grow here) highest first; or the stuck choice.
    std::optional<DragPlan> Sale(const Snapshot& s, bool finishedOnly) const;
    // The next step for the best pair that could merge: a straight drag, clearing the way, or
    // the long way round, depending on how the last tries went. Fresh pairs only, or retries.
    std::optional<DragPlan> Merge(const Snapshot& s, bool retry);

    Tuning tuning_;
    GivenUp givenUp_;
    double expectUntil_ = -1e9;  // a bought or given group is due until then
    std::vector<int> idsBeforeNewGroup_;
    double lastFreeJellyTime_ = -1e9;
    double lastVideoTime_ = -1e9;
    std::map<int, double> firstSeen_;  // group id -> game time
};

}  // namespace App::Autoplay
