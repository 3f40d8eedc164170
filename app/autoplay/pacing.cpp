#include "app/autoplay/pacing.h"

#include <fmt/format.h>

#include <algorithm>

namespace App::Autoplay {

std::optional<std::string> Pacing::Note(const Snapshot& s, int targetLevel) {
    // Money moves on a purchase or a sale, and the group count drops on a merge.
    const bool moneyMoved = lastMoney_ >= 0.0 && s.money != lastMoney_;
    const bool merged = s.groups.size() < lastGroups_;
    if (moneyMoved || merged || lastMoney_ < 0.0) lastActivity_ = s.time;
    lastMoney_ = s.money;
    lastGroups_ = s.groups.size();
    longestQuiet_ = std::max(longestQuiet_, s.time - lastActivity_);
    if (s.time < nextReport_) return std::nullopt;
    nextReport_ = s.time + reportEvery_;
    return fmt::format(
        "Autoplay: {:.0f} s, level {}, money {:.0f}, jellies {}/{}, colours {}, selling at level "
        "{}, longest quiet {:.1f} s",
        s.time, s.level, s.money, s.agentCount, s.agentLimit, s.colours, targetLevel,
        longestQuiet_);
}

}  // namespace App::Autoplay
