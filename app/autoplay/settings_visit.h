#pragma once

#include <optional>

#include "app/autoplay/plan.h"
#include "app/autoplay/snapshot.h"

namespace App::Autoplay {

// Now and then the player looks into the settings, as people do: the gear opens the panel, the
// sound goes off and back on, and the cross closes it again. A panel found open otherwise is
// simply closed.
class SettingsVisit {
public:
    struct Timing {
        double firstVisit = 150.0;  // game seconds before the first look
        double interval = 1200.0;   // between two looks
        double tapSpacing = 0.5;    // between the taps inside the panel
        double giveUp = 10.0;       // a panel that never opens is forgotten after this long
    };

    explicit SettingsVisit(Timing timing) : timing_(timing), nextVisit_(timing.firstVisit) {}
    SettingsVisit() : SettingsVisit(Timing{}) {}

    // The tap the settings want now; nothing when play goes on as usual.
    std::optional<TapPlan> Next(const Snapshot& s);

    int visits() const { return visits_; }
    int soundTaps() const { return totalSoundTaps_; }

private:
    std::optional<TapPlan> TapIfShown(const Snapshot& s, ButtonKind kind);

    Timing timing_;
    double nextVisit_;
    bool visiting_ = false;
    double lastTap_ = -1e9;
    int soundTaps_ = 0;  // in the current visit: off, then on again
    int visits_ = 0;
    int totalSoundTaps_ = 0;
};

}  // namespace App::Autoplay
