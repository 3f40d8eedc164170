#include "app/autoplay/pop_up_answerer.h"

#include <algorithm>

namespace App::Autoplay {

namespace {

// Whatever was chosen, the claim comes next: it always closes a pop-up. The decline comes
// last, and the video is tried again only when nothing else worked.
std::vector<AnswerKind> Preference(AnswerKind first) {
    switch (first) {
        case AnswerKind::Rewarded:
            return {AnswerKind::Rewarded, AnswerKind::Claim, AnswerKind::NoThanks};
        case AnswerKind::Claim:
            return {AnswerKind::Claim, AnswerKind::NoThanks, AnswerKind::Rewarded};
        case AnswerKind::NoThanks:
            break;
    }
    return {AnswerKind::NoThanks, AnswerKind::Claim, AnswerKind::Rewarded};
}

const PopUpButtonView* Find(const PopUpView& popUp, AnswerKind kind, bool interactable) {
    for (const PopUpButtonView& b : popUp.buttons)
        if (b.kind == kind && (b.interactable || !interactable)) return &b;
    return nullptr;
}

}  // namespace

const char* AnswerName(AnswerKind kind) {
    switch (kind) {
        case AnswerKind::Rewarded:
            return "rewarded";
        case AnswerKind::Claim:
            return "claim";
        case AnswerKind::NoThanks:
            break;
    }
    return "no_thanks";
}

std::string PopUpAnswerer::StepOf(const PopUpView& popUp) {
    std::string step;
    for (const PopUpButtonView& b : popUp.buttons)
        if (b.kind != AnswerKind::NoThanks) step += b.name + "|";
    return step;
}

void PopUpAnswerer::Begin(const Snapshot& s) {
    open_ = true;
    key_ = s.popUp.key;
    openedAt_ = s.time;
    step_ = StepOf(s.popUp);
    Choose(s);
    ++tally_.shown;
}

void PopUpAnswerer::Choose(const Snapshot& s) {
    readUntil_ = s.time + random_.Range(float(habits_.readMin), float(habits_.readMax));
    const double roll = random_.Value();
    intended_ = roll < habits_.rewardedShare                        ? AnswerKind::Rewarded
                : roll < habits_.rewardedShare + habits_.claimShare ? AnswerKind::Claim
                                                                    : AnswerKind::NoThanks;
    tried_.clear();
    tapped_.reset();
}

void PopUpAnswerer::Watch(const Snapshot& s) {
    const bool same = open_ && s.popUp.open && s.popUp.key == key_;
    if (open_ && !same && tapped_) ++tally_.answered[AnswerName(*tapped_)];
    if (same) {
        // The same pop-up on to its next step (a wheel that was spun, say): read it again and
        // choose its answer afresh.
        const std::string step = StepOf(s.popUp);
        if (step != step_) {
            step_ = step;
            if (tapped_) ++tally_.answered[AnswerName(*tapped_)];
            Choose(s);
        }
        return;
    }
    open_ = false;
    if (s.popUp.open) Begin(s);
}

std::vector<AnswerKind> PopUpAnswerer::Order() const {
    std::vector<AnswerKind> order = Preference(intended_);
    std::erase_if(order, [&](AnswerKind k) {
        return std::find(tried_.begin(), tried_.end(), k) != tried_.end();
    });
    return order;
}

Plan PopUpAnswerer::Decide(const Snapshot& s) {
    const WaitPlan wait{habits_.idleWait};
    Watch(s);
    // A video plays in front of everything: its end is waited for.
    if (!open_ || s.time < readUntil_ || s.videoPlaying) return wait;
    if (tapped_) {
        if (s.time - tappedAt_ < habits_.answerPatience) return wait;
        // Still up: that answer did not work now; try the next, and after all of them, again.
        ++tally_.tapsLeftOpen;
        tried_.push_back(*tapped_);
        tapped_.reset();
        if (Order().empty()) tried_.clear();
    }
    const std::vector<AnswerKind> order = Order();
    for (size_t i = 0; i < order.size(); ++i) {
        const AnswerKind kind = order[i];
        if (const PopUpButtonView* button = Find(s.popUp, kind, true)) {
            tapped_ = kind;
            tappedAt_ = s.time;
            return TapPlan{ButtonKind::PopUpAnswer, button->screen};
        }
        // The decline button shows only a while after the offer opened: the player who meant
        // to decline waits for it.
        const bool appearing = kind == AnswerKind::NoThanks && Find(s.popUp, kind, false);
        if (i == 0 && appearing && s.time - openedAt_ < habits_.noThanksPatience) return wait;
    }
    return wait;
}

}  // namespace App::Autoplay
