#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/autoplay/plan.h"

// The built-in player's judgement: a greedy person's play of the merge loop. Press next level
// and expand as soon as they are affordable, keep buying while there is room, bring equal
// groups together, and sell what can no longer grow (or whatever frees the most when stuck).
namespace App::Autoplay {

// Which group to sell when the play is stuck (no room or no money and nothing can merge).
enum class StuckSale { Highest, Smallest };

struct Tuning {
    double buyPatience = 1.0;   // seconds to wait for a bought group to appear
    int maxFallingGroups = 1;   // buy only while fewer groups than this are still falling
    double fallPatience = 5.0;  // a group not landed after this long hangs above the pile
    // The share of the area's jelly limit the player fills while other moves remain; the rest is
    // room to move groups.
    double fillLimit = 1.0;
    // Bring equal groups together before buying more, so that the pile stays shallow. Pairs
    // that got stuck are tried again only when there is nothing better to do.
    bool mergeBeforeBuying = true;
    double possibilityInterval = 30.0;  // seconds between two free-jelly videos
    double videoPatience = 3.0;         // after asking for a video, its answer takes a moment
    StuckSale stuckSale = StuckSale::Highest;
    // Sell a group as soon as the area could never hold what it takes to grow it.
    bool sellFinishedGroups = true;
    // A drag that got nowhere (the way is blocked) is forgotten after resting this long.
    double giveUpSeconds = 60.0;
    // A group in the way of a merge is sold from this level on, else moved aside.
    int minBlockerSaleLevel = 1;
    double idleWait = 0.1;
};

// Drags that got nowhere lately, by group: the pair of a merge, or the group of a sale (second
// -1) or of a move aside (-2). What happened to a pair is forgotten once it has rested a while.
class GivenUp {
public:
    // What is remembered of a pair: that a drag failed, or that its way was cleared.
    enum class Kind { Failed, Cleared };

    explicit GivenUp(double forgetSeconds = 60.0) : forgetSeconds_(forgetSeconds) {}

    void Add(int groupId, int otherGroupId, double now, Kind kind = Kind::Failed);
    // How often it happened, unless the last time is long enough ago to be forgotten.
    int Count(int groupId, int otherGroupId, double now, Kind kind = Kind::Failed) const;

private:
    struct Entry {
        int a, b;
        Kind kind;
        int count;
        double last;
    };
    const Entry* Find(int a, int b, Kind kind) const;

    double forgetSeconds_;
    std::vector<Entry> entries_;
};

class Strategy {
public:
    explicit Strategy(Tuning tuning = {}) : tuning_(tuning), givenUp_(tuning.giveUpSeconds) {}

    // What to do now. Remembers its own purchases, so each call is a decision taken.
    Plan Decide(const Snapshot& snapshot);
    // The drag got nowhere; look for something else to do for a while.
    void DragFailed(const DragPlan& plan, double now);

    const Tuning& tuning() const { return tuning_; }

private:
    std::optional<TapPlan> Tap(const Snapshot& s, ButtonKind kind) const;
    // A button that asks for a rewarded video, at most one video at a time.
    std::optional<TapPlan> TapForVideo(const Snapshot& s, ButtonKind kind);
    std::optional<TapPlan> TapForFreeJelly(const Snapshot& s);
    // Taps the add-jelly button when a purchase is possible below the limit and would land.
    std::optional<TapPlan> Buy(const Snapshot& s, int limit);
    // A group was bought or asked for: until it shows up (or the patience runs out) nothing
    // else is bought.
    void ExpectNewGroup(const Snapshot& s, double patience);
    bool WaitingForPurchase(const Snapshot& s) const;
    // Notes when each group was first seen.
    void Watch(const Snapshot& s);
    // Groups not landed yet: still falling, or (hanging) too long in the air to land by waiting.
    int GroupsInTheAir(const Snapshot& s, bool hanging) const;
    // How many jellies the player lets the area hold: a full tray leaves no room to drag.
    int PlayLimit(const Snapshot& s) const;
    bool RoomFor(const Snapshot& s, int jellies) const;
    std::optional<DragPlan> Sale(const Snapshot& s, bool finishedOnly) const;
    // The next step for the best pair that could merge: a straight drag, clearing the way, or
    // the long way round, depending on how the last tries went. Fresh pairs only, or retries.
    std::optional<DragPlan> Merge(const Snapshot& s, bool retry);

    Tuning tuning_;
    GivenUp givenUp_;
    double expectUntil_ = -1e9;  // a bought or given group is due until then
    std::vector<int> idsAtBuy_;
    double lastPossibilityTime_ = -1e9;
    double lastVideoTime_ = -1e9;
    std::map<int, double> firstSeen_;  // group id -> game time
};

// Two activated, undragged groups that would merge: a pair with nothing between them first,
// then the bigger level, then the pair closest together; the plan drags one onto the other. Pairs
// that failed more than maxFailures times lately are left out.
std::optional<DragPlan> PlanMerge(const Snapshot& snapshot, const GivenUp& givenUp = GivenUp(),
                                  int maxFailures = 2);
// The group that stands most in the way between the two, if any, and how many of its jellies do.
const GroupView* Blocker(const Snapshot& snapshot, const GroupView& from, const GroupView& to,
                         int* inTheWay = nullptr);
// Lifts the group to the top of the area, away from where the two groups meet; it falls back
// onto the pile once let go.
std::optional<DragPlan> PlanMoveAside(const Snapshot& snapshot, const GroupView& group,
                                      Engine::Vector2 awayFrom);
// The jelly of the target nearest to any jelly of the group: where the two would meet first.
Engine::Vector2 MeetingPoint(const GroupView& group, const GroupView& target);
// Waypoints that lead a group round whatever lies between it and the target: along the side
// wall with fewer jellies in the way, or over the top when the two are side by side.
std::vector<Engine::Vector2> Detour(const Snapshot& snapshot, const GroupView& from,
                                    const GroupView& to);
// Drags the group into the sell circle; none without a sell circle or a point to pick it at.
std::optional<DragPlan> PlanSale(const Snapshot& snapshot, const GroupView& group);

// Whether a new group of this many jellies would come to rest low enough to land on the pile: the
// free jellies come without the area's own limit, so the player judges the room in the tray.
bool LandsInside(const Snapshot& snapshot, int jellies);
// Whether a group of this level can still grow within the jelly limit (the area's when none is
// given): the area must hold it together with one group of every lower level before the last
// purchase that completes its twin.
bool CanGrow(const Snapshot& snapshot, int levelingIndex, int limit = -1);

// How a drag in progress stands, from what the screen shows now.
enum class DragProgress { Continue, Release, Abort };
// Release once the group got where it was going (a merge happened, or enough of it stands in
// the sell circle); abort when the group is gone from under the finger.
DragProgress EvaluateDrag(const Snapshot& snapshot, const DragPlan& plan);

}  // namespace App::Autoplay
