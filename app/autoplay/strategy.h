#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/autoplay/given_up.h"
#include "app/autoplay/plan.h"
#include "app/autoplay/settings_visit.h"
#include "app/autoplay/tutorial_follower.h"
#include "app/autoplay/upgrade_shopper.h"

// The built-in player's judgement: a skilled person's play of the merge loop. Press next level
// as soon as it is affordable and expand when the money left still finishes what the tray is
// building; pair every new level-0 group with its colour twin at once and carry the grown group
// on up the ladder while the finger is down; sell at the highest level the tray can build; buy
// only into room the tray has; take the free jellies on offer; and when nothing else moves, sell
// the biggest group to make room.
namespace App::Autoplay {

// The player's habits. The defaults were measured on the first level.
struct Tuning {
    double buyPatience = 1.0;   // seconds to wait for a bought group to appear
    int maxFallingGroups = 2;   // buy only while fewer groups than this are still falling
    double fallPatience = 5.0;  // a group not landed after this long hangs above the pile
    // The share of the colours whose singletons the player expects to wait for their twins at
    // once, which the ladder leaves room for.
    double singletonShare = 0.6;
    // The share of the jelly limit the ladder may fill: a tray filled to the brim is jammed, and
    // groups cannot be dragged through it.
    double ladderFill = 0.9;
    // How many jellies the tray takes per square unit before it is too
    // packed to drag groups through, as the player judges it before buying or asking for a
    // free jelly.
    float trayJelliesPerArea = 0.9f;
    // Seconds between two free-jelly videos: the offer is taken whenever its jelly fits.
    double possibilityInterval = 6.0;
    // While free jellies are on offer the ladder keeps room for a gift of this level.
    int giftRoomLevel = 4;
    double videoPatience = 3.0;  // after asking for a video, its answer takes a moment
    // A drag that got nowhere (the way is blocked) is forgotten after resting this long.
    double giveUpSeconds = 60.0;
    // A sale is tried again sooner: the circle is often clear again after a move aside.
    double saleGiveUpSeconds = 12.0;
    // A group in the way of a merge is sold from this level on, else moved aside.
    int minBlockerSaleLevel = 1;
    // After a purchase into the last room of the tray that never showed up (the game may refuse
    // it), such purchases are left alone this long.
    double refusedBuyPause = 20.0;
    double buySpacing = 0.55;  // the game sells at most one group per half second
    // A video that brought nothing (none available) is not asked for again this long, and twice
    // as long after each further one, up to sixteen times.
    double videoRetry = 120.0;
    double idleWait = 0.1;
};

class Strategy {
public:
    explicit Strategy(Tuning tuning = {})
        : tuning_(tuning), givenUp_(tuning.giveUpSeconds), saleGivenUp_(tuning.saleGiveUpSeconds) {}

    // What to do now. Remembers its own purchases and requests, so each call is a decision
    // taken.
    Plan Decide(const Snapshot& snapshot);
    const SettingsVisit& settingsVisit() const { return settings_; }
    const UpgradeShopper& upgradeShopper() const { return shopper_; }
    // The drag got nowhere; try it differently, or something else for a while.
    void DragFailed(const DragPlan& plan, double now);

    const Tuning& tuning() const { return tuning_; }
    // The level the player sells at in this situation.
    int TargetLevel(const Snapshot& snapshot) const;

private:
    std::optional<TapPlan> Tap(const Snapshot& s, ButtonKind kind) const;
    // A button that asks for a rewarded video, at most one video at a time.
    std::optional<TapPlan> TapForVideo(const Snapshot& s, ButtonKind kind);
    std::optional<TapPlan> TapForFreeJelly(const Snapshot& s);
    bool VideosWorthTrying(const Snapshot& s) const;
    std::optional<TapPlan> TapForFreeGroups(const Snapshot& s);
    // Expands once the money left still pays for finishing the group being built.
    std::optional<TapPlan> Expand(const Snapshot& s) const;
    // Taps the add-jelly button when a purchase is possible; into the tray's last room only
    // when the new group surely pairs at once (or, stuck, when the game then picks a colour
    // already there).
    std::optional<TapPlan> Buy(const Snapshot& s, bool stuck);
    bool HasRoomToBuy(const Snapshot& s, bool stuck) const;
    // Whether the next bought group surely has a twin waiting.
    bool NextPurchasePairs(const Snapshot& s) const;
    // A group was bought or asked for: until it shows up (or the patience runs out) nothing
    // else is bought.
    enum class Expecting { Nothing, Purchase, Overfill, Video };
    void ExpectNewGroup(const Snapshot& s, double patience, Expecting what);
    bool WaitingForNewGroup(const Snapshot& s) const;
    // Notes when each group was first seen and whether what was bought or asked for came.
    void Watch(const Snapshot& s);
    // Groups not landed yet: still falling, or (hanging) too long in the air to land by waiting.
    int GroupsInTheAir(const Snapshot& s, bool hanging) const;
    // Groups at or above the target, highest first; or, with finishedOnly false, the highest
    // sellable group.
    // A sale that got nowhere clears the way to the circle, then goes round, like a merge.
    std::optional<DragPlan> Sale(const Snapshot& s, bool finishedOnly);
    // The next step for the best pair that could merge: a straight drag, clearing the way, or
    // the long way round, depending on how the last tries went. Fresh pairs only, or retries.
    std::optional<DragPlan> Merge(const Snapshot& s, bool retry);

    Tuning tuning_;
    GivenUp givenUp_;
    GivenUp saleGivenUp_;
    double expectUntil_ = -1e9;  // a bought or given group is due until then
    Expecting expecting_ = Expecting::Nothing;
    double lastBuyTime_ = -1e9;
    long long worthBefore_ = 0;  // of the tray, in purchases, when something was expected
    double moneyBefore_ = 0.0;
    double videoRefusedTime_ = -1e9;  // when a video last brought nothing
    int videosRefused_ = 0;           // videos in a row that brought nothing
    std::vector<int> idsBeforeNewGroup_;
    SettingsVisit settings_;
    UpgradeShopper shopper_;
    ExpandLesson expandLesson_;
    double lastFreeJellyTime_ = -1e9;
    double lastVideoTime_ = -1e9;
    double refusedBuyTime_ = -1e9;     // when a purchase last failed to show up
    std::map<int, double> firstSeen_;  // group id -> game time
};

}  // namespace App::Autoplay
