/*
 * Turns one plan at a time into pointer events spread over frames. Start only records the plan;
 * the first Step puts the finger down, and later ones hold or move it until the gesture ends in a
 * lift and a random pause. During a drag the snapshot is judged before the finger moves, so a
 * finished merge can pass straight into a chained drag with the finger still down. A drag that
 * fails is kept until TakeFailedDrag collects it.
 */
#include "app/autoplay/gesture_player.h"

#include <algorithm>
#include <utility>

#include "app/autoplay/drag_plans.h"

namespace App::Autoplay {

namespace {

// A finger speeds up and slows down again.
float Ease(float u) {
    u = std::clamp(u, 0.f, 1.f);
    return u * u * (3.f - 2.f * u);
}

}  // namespace

void GesturePlayer::Start(const Plan& plan, double now) {
    plan_ = plan;
    now_ = now;
    started_ = now;
    // Marks that no Down has been sent yet; until Step sends it, Cancel must not send an Up.
    startPending_ = true;
    if (const auto* wait = std::get_if<WaitPlan>(&plan)) {
        phase_ = Phase::Pause;
        pauseUntil_ = now + wait->seconds;
    } else if (std::holds_alternative<TapPlan>(plan)) {
        phase_ = Phase::TapDown;
        framesLeft_ = random_.Range(timing_.tapFramesMin, timing_.tapFramesMax + 1);
    } else {
        phase_ = Phase::DragPressed;
        slide_ = random_.Range(float(timing_.slideMin), float(timing_.slideMax));
    }
}

void GesturePlayer::PauseFor(double now) {
    phase_ = Phase::Pause;
    pauseUntil_ = now + random_.Range(float(timing_.pauseMin), float(timing_.pauseMax));
}

void GesturePlayer::Lift(std::vector<Engine::PointerEvent>& out) {
    out.push_back({Engine::PointerAction::Up, finger_});
    PauseFor(now_);
}

// For drags only, as std::get throws on another kind of plan. After a chain, the plan recorded is
// the link that failed, not the one first started.
void GesturePlayer::Fail(std::vector<Engine::PointerEvent>& out) {
    ++aborted_;
    failed_ = std::get<DragPlan>(plan_);
    Lift(out);
}

std::optional<DragPlan> GesturePlayer::TakeFailedDrag() {
    // Empties the slot while reading it, so one failure is reported once.
    return std::exchange(failed_, std::nullopt);
}

// Goes straight to Idle, without the pause of a normal lift and without recording a failure.
void GesturePlayer::Cancel(std::vector<Engine::PointerEvent>& out) {
    const bool fingerDown =
        !startPending_ &&
        (phase_ == Phase::TapDown || phase_ == Phase::DragPressed || phase_ == Phase::DragSliding);
    if (fingerDown) out.push_back({Engine::PointerAction::Up, finger_});
    phase_ = Phase::Idle;
}

void GesturePlayer::Step(const Snapshot& snapshot, const WorldToScreen& toScreen,
                         std::vector<Engine::PointerEvent>& out) {
    now_ = snapshot.time;
    switch (phase_) {
        case Phase::Idle:
            return;
        case Phase::Pause:
            if (now_ >= pauseUntil_) phase_ = Phase::Idle;
            return;
        case Phase::TapDown:
            return StepTap(out);
        case Phase::DragPressed:
        case Phase::DragSliding:
            return StepDrag(snapshot, toScreen, out);
    }
}

void GesturePlayer::StepTap(std::vector<Engine::PointerEvent>& out) {
    if (startPending_) {
        finger_ = std::get<TapPlan>(plan_).screen;
        out.push_back({Engine::PointerAction::Down, finger_});
        startPending_ = false;
        return;
    }
    // The frame of the press is not counted: with framesLeft_ at 3, the finger lifts on the third
    // step after Down.
    if (--framesLeft_ <= 0) Lift(out);
}

double GesturePlayer::HoldLimit(DragPurpose purpose) const {
    switch (purpose) {
        case DragPurpose::Merge:
            return timing_.mergeHoldLimit;
        case DragPurpose::Deliver:
            return timing_.deliverHoldLimit;
        case DragPurpose::Sell:
        case DragPurpose::Move:
            break;
    }
    return timing_.holdLimit;
}

// Asked anew on each frame of the last leg, so the finger follows a target that moves. The planned
// destination serves when the target can no longer be found.
Engine::Vector2 GesturePlayer::Destination(const Snapshot& s) const {
    const DragPlan& plan = std::get<DragPlan>(plan_);
    if (plan.purpose == DragPurpose::Sell)
        return s.sellArea.available ? s.sellArea.position : plan.destination;
    if (plan.purpose == DragPurpose::Move) return plan.destination;
    // The cabin rides on while the group is carried to it.
    if (plan.purpose == DragPurpose::Deliver)
        return s.elevator.present ? s.elevator.collectPoint : plan.destination;
    const GroupView* target = s.FindGroup(plan.targetGroupId);
    return target ? target->center : plan.destination;
}

void GesturePlayer::StepDrag(const Snapshot& s, const WorldToScreen& toScreen,
                             std::vector<Engine::PointerEvent>& out) {
    const DragPlan& plan = std::get<DragPlan>(plan_);
    if (startPending_) {
        finger_ = toScreen(plan.press);
        out.push_back({Engine::PointerAction::Down, finger_});
        startPending_ = false;
        return;
    }
    // From the frame after the press on, the game shows whether it picked the group.
    switch (EvaluateDrag(s, plan)) {
        case DragProgress::Abort:
            return Fail(out);
        case DragProgress::Release:
            // The chained plan is judged again in the same frame. This comes to an end because a
            // further link needs a merge plan and a held group above that plan's level, which the
            // new plan has just caught up with.
            if (auto next = ContinueChain(s, plan)) {
                // The finger stays down and carries the grown group on.
                ++chained_;
                plan_ = *next;
                phase_ = Phase::DragSliding;
                started_ = now_;
                leg_ = 0;
                legStart_ = next->press;
                slide_ = random_.Range(float(timing_.slideMin), float(timing_.slideMax));
                return StepDrag(s, toScreen, out);
            }
            ++released_;
            return Lift(out);
        case DragProgress::Continue:
            break;
    }
    // The slide is timed from here, not from the press, so the wait for the game's answer does not
    // make the finger jump ahead.
    if (phase_ == Phase::DragPressed) {
        phase_ = Phase::DragSliding;
        started_ = now_;
        leg_ = 0;
        legStart_ = plan.press;
    }
    // With two waypoints, legs 0 and 1 lead to them and leg 2 to the destination. Each leg takes
    // slide_ seconds of its own.
    const bool lastLeg = leg_ >= plan.via.size();
    const Engine::Vector2 legEnd = lastLeg ? Destination(s) : plan.via[leg_];
    const double elapsed = now_ - started_;
    if (!lastLeg) {
        // Wait at the waypoint for the group, but not forever.
        const GroupView* group = s.FindGroup(plan.groupId);
        // One jelly near the waypoint is enough, as a group trails behind the finger and its far
        // side may lag.
        const bool caughtUp =
            group && std::any_of(group->jellies.begin(), group->jellies.end(), [&](auto p) {
                return Engine::Vector2::Distance(p, legEnd) < timing_.waypointReach;
            });
        if (elapsed >= slide_ && (caughtUp || elapsed > slide_ + timing_.waypointPatience)) {
            legStart_ = legEnd;
            ++leg_;
            started_ = now_;
            return StepDrag(s, toScreen, out);
        }
    } else if (elapsed > slide_ + HoldLimit(plan.purpose)) {
        return Fail(out);  // it never got there
    }
    // A slide of no length puts the finger at the end at once instead of dividing by zero.
    const float u = slide_ > 0.0 ? float(elapsed / slide_) : 1.f;
    finger_ = toScreen(Engine::Vector2::Lerp(legStart_, legEnd, Ease(u)));
    out.push_back({Engine::PointerAction::Move, finger_});
}

}  // namespace App::Autoplay
