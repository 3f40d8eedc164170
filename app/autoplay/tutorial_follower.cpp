/*
 * Reads the tutorial's highlights and its gliding hand from the live scene into a TutorialView,
 * which the later steps take from the snapshot. FollowTutorial turns that view into at most one
 * tap or drag; it only reads the two memories of failed drags, so recording a failure is left to
 * its caller. ExpandLesson keeps state of its own between calls and depends on Watch being given
 * the snapshots in order of time.
 */
#include "app/autoplay/tutorial_follower.h"

#include <limits>

#include "app/autoplay/drag_plans.h"
#include "app/autoplay/elevator_delivery.h"
#include "app/autoplay/press_point.h"
#include "game/economy/buttons/add_jelly_button.h"
#include "game/economy/buttons/area_expand_button.h"
#include "game/tutorials/two_point_tutorial_hand.h"
#include "platform/engine/runtime.h"
#include "platform/ui/rect_transform.h"

namespace App::Autoplay {

namespace {

// A drag the tutorial showed that got nowhere this often is left to the player's own ways.
constexpr int kTries = 2;
// Mirrors the strategy's memory of failed sales and deliveries.
constexpr int kSaleKey = -1;

// A missing rect counts as not shown, and so does one whose parent is switched off.
bool Shown(const Engine::UI::RectTransform* rect) {
    return rect && rect->gameObject().activeInHierarchy();
}

// The group whose centre is nearest the point, within reach; `except` is left out.
const GroupView* GroupAt(const Snapshot& s, Engine::Vector2 point, int except) {
    const GroupView* best = nullptr;
    // Starts at the squared reach, 1.5 * 1.5 = 2.25, so farther groups never qualify and no square
    // root is needed. The comparison below lets a group exactly at the reach count, and of two
    // equally near groups the later one wins.
    float bestDistance = kHandReach * kHandReach;
    for (const GroupView& g : s.groups) {
        if (g.id == except) continue;
        const float d = (g.center - point).SqrMagnitude();
        if (d <= bestDistance) {
            best = &g;
            bestDistance = d;
        }
    }
    return best;
}

bool Near(Engine::Vector2 a, Engine::Vector2 b, float reach) {
    return (a - b).SqrMagnitude() <= reach * reach;
}

}  // namespace

TutorialView ObserveTutorial(Engine::Runtime& rt) {
    TutorialView view;
    if (const auto* add = Game::AddJellyButton::Instance())
        view.buyHighlighted = Shown(add->purchaseAgentGroupTutorialRect);
    if (const auto* expand = Game::AreaExpandButton::Instance())
        view.expandHighlighted = Shown(expand->purchaseAreaExpandTutorialRect);
    using Hand = Game::TutorialSystem::TwoPointTutorialHand;
    // A hand that is not gliding or is about to be destroyed leaves handShown false, and
    // FollowTutorial then ignores both points.
    if (const Hand* hand = rt.FindObjectOfType<Hand>(false);
        hand && hand->IsGliding() && !hand->gameObject().IsPendingDestroy()) {
        view.handShown = true;
        view.handA = hand->PointA();
        view.handB = hand->PointB();
    }
    return view;
}

std::optional<Plan> FollowTutorial(const Snapshot& s, const GivenUp& givenUp,
                                   const GivenUp& saleGivenUp) {
    const TutorialView& t = s.tutorial;
    // The highlighted button comes before the hand. If it cannot be pressed now, control goes on
    // to the hand instead of giving up.
    if (t.expandHighlighted) {
        const ButtonView& expand = s.button(ButtonKind::AreaExpand);
        if (expand.shown && expand.interactable)
            return TapPlan{ButtonKind::AreaExpand, expand.screen};
    }
    if (!t.handShown) return std::nullopt;
    const GroupView* from = GroupAt(s, t.handA, std::numeric_limits<int>::min());
    if (!from || !Movable(*from)) return std::nullopt;

    // Into the elevator's cabin.
    if (s.elevator.active && Near(t.handB, s.elevator.collectPoint, kHandReach)) {
        // After 0 or 1 remembered failures the drag is tried again; at 2 the function returns
        // nothing at once, without reading the hand as a sale or a merge.
        if (givenUp.Count(from->id, kDeliveryKey, s.time) >= kTries) return std::nullopt;
        auto press = ChoosePressPoint(s, *from, s.elevator.collectPoint);
        if (!press) return std::nullopt;
        DragPlan plan;
        plan.purpose = DragPurpose::Deliver;
        plan.groupId = from->id;
        plan.levelingIndex = from->levelingIndex;
        plan.press = *press;
        plan.destination = s.elevator.collectPoint;
        return plan;
    }
    // Into the sell circle.
    if (s.sellArea.available && Near(t.handB, s.sellArea.position, s.sellArea.radius)) {
        // Sales are counted in a memory of their own, with kSaleKey standing where a merge has the
        // id of the other group.
        if (saleGivenUp.Count(from->id, kSaleKey, s.time) >= kTries) return std::nullopt;
        if (auto sale = PlanSale(s, *from)) return *sale;
        return std::nullopt;
    }
    // Onto its twin.
    const GroupView* to = GroupAt(s, t.handB, from->id);
    // A hand ending near a group of another level or colour shows no merge, so no drag is made up
    // from it.
    if (!to || !Movable(*to) || to->levelingIndex != from->levelingIndex ||
        to->coloringIndex != from->coloringIndex)
        return std::nullopt;
    if (givenUp.Count(from->id, to->id, s.time) >= kTries) return std::nullopt;
    auto press = ChoosePressPoint(s, *from, MeetingPoint(*from, *to));
    if (!press) return std::nullopt;
    DragPlan plan;
    plan.purpose = DragPurpose::Merge;
    plan.groupId = from->id;
    plan.levelingIndex = from->levelingIndex;
    plan.press = *press;
    // The twin is named by its id and destination keeps its default, unlike the delivery above,
    // which is dragged to a fixed point.
    plan.targetGroupId = to->id;
    return plan;
}

void ExpandLesson::Watch(const Snapshot& s) {
    // Each level is learnt afresh: a lesson seen on the last one does not release the button here.
    if (s.level != level_) {
        level_ = s.level;
        taught_ = false;
        waitingSince_ = -1.0;
    }
    if (s.tutorial.expandHighlighted) taught_ = true;
    if (taught_) return;
    // With a limit of 100 the tray is crowded from 80 jellies on.
    const bool crowded = double(s.agentCount) >= kCrowded * double(s.agentLimit);
    if (!crowded || !s.button(ButtonKind::AreaExpand).interactable) {
        // The wait must be unbroken. If the tray was crowded from 10.0 and the button stops being
        // interactable at 11.5, the two seconds start again from zero.
        waitingSince_ = -1.0;
        return;
    }
    // A negative value means that no wait is running, so the start is noted only once and later
    // calls measure from it.
    if (waitingSince_ < 0.0) waitingSince_ = s.time;
    if (s.time - waitingSince_ >= kPatience) taught_ = true;
}

}  // namespace App::Autoplay
