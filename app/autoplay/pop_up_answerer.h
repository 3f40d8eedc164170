#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/plan.h"
#include "platform/engine/random.h"

// How the built-in player answers a pop-up: it reads it for a moment, then taps one of its
// buttons where the screen shows it. Most of the time it watches the video for the bigger
// reward, now and then it takes the plain claim, and sometimes it declines an offer, once the
// decline button has appeared. A tap that leaves the pop-up up (no video to be had, say) is
// followed by another answer, so a pop-up never holds the game up for long.
namespace App::Autoplay {

struct PopUpHabits {
    double readMin = 0.6, readMax = 2.5;  // seconds spent reading a pop-up before answering
    // How the first answer is chosen; the rest of the time it is no-thanks.
    double rewardedShare = 0.75;
    double claimShare = 0.15;
    // After a tap, how long to look whether the pop-up went away before trying another answer.
    double answerPatience = 1.5;
    // A decline button still appearing is waited for this long after the pop-up opened.
    double noThanksPatience = 4.0;
    double idleWait = 0.1;
};

// What the player did with the pop-ups of a run.
struct PopUpTally {
    int shown = 0;                        // pop-ups that came up, each opening counted
    std::map<std::string, int> answered;  // by answer ("rewarded", "claim", "no_thanks")
    int tapsLeftOpen = 0;                 // taps after which the pop-up stayed up
};

const char* AnswerName(AnswerKind kind);

class PopUpAnswerer {
public:
    explicit PopUpAnswerer(uint64_t seed, PopUpHabits habits = {})
        : random_(seed), habits_(habits) {}

    // Every frame: notes pop-ups coming up and going away, and what closed them.
    void Watch(const Snapshot& snapshot);
    // What to do about the pop-up that is up, when the finger is free.
    Plan Decide(const Snapshot& snapshot);

    const PopUpTally& tally() const { return tally_; }
    const PopUpHabits& habits() const { return habits_; }
    // The answer chosen first for the pop-up that is up.
    std::optional<AnswerKind> intended() const {
        return open_ ? std::optional<AnswerKind>(intended_) : std::nullopt;
    }

private:
    void Begin(const Snapshot& s);
    // Reads the pop-up's step and picks the answer to try first.
    void Choose(const Snapshot& s);
    // The answer buttons a step shows, apart from the decline that comes and goes.
    static std::string StepOf(const PopUpView& popUp);
    // The answers still to try, the chosen one first.
    std::vector<AnswerKind> Order() const;

    Engine::RandomSource random_;
    PopUpHabits habits_;
    PopUpTally tally_;
    bool open_ = false;
    int key_ = 0;
    double openedAt_ = 0.0;
    double readUntil_ = 0.0;
    AnswerKind intended_ = AnswerKind::Rewarded;
    std::vector<AnswerKind> tried_;  // taps that left the pop-up up
    std::optional<AnswerKind> tapped_;
    double tappedAt_ = 0.0;
    std::string step_;
};

}  // namespace App::Autoplay
