#pragma once

#include <optional>
#include <string>

#include "app/autoplay/snapshot.h"

// The player's own record of how the play goes, for whoever tunes the game's pacing: every few
// minutes of game time a line with the money, the tray and the longest stretch without a
// purchase, a merge or a sale so far.
namespace App::Autoplay {

class Pacing {
public:
    explicit Pacing(double reportEvery = 300.0) : reportEvery_(reportEvery) {}

    // Takes in one frame; returns the line to log when a report is due.
    std::optional<std::string> Note(const Snapshot& snapshot, int targetLevel);

    double longestQuiet() const { return longestQuiet_; }

private:
    double reportEvery_;
    double nextReport_ = 0.0;
    double lastMoney_ = -1.0;
    size_t lastGroups_ = 0;
    double lastActivity_ = 0.0;
    double longestQuiet_ = 0.0;
};

}  // namespace App::Autoplay
