/*
 * Advances a settings visit by at most one tap per call; the time of the last tap paces both the
 * spacing and the giving up.
 */
#include "app/autoplay/settings_visit.h"

namespace App::Autoplay {

std::optional<TapPlan> SettingsVisit::TapIfShown(const Snapshot& s, ButtonKind kind) {
    const ButtonView& b = s.button(kind);
    if (!b.shown || !b.interactable) return std::nullopt;
    lastTap_ = s.time;
    return TapPlan{kind, b.screen};
}

std::optional<TapPlan> SettingsVisit::Next(const Snapshot& s) {
    if (s.settingsOpen) {
        if (visiting_ && soundTaps_ < 2) {
            if (s.time - lastTap_ < timing_.tapSpacing) return std::nullopt;
            // The switch shows once the buttons have slid in.
            if (auto tap = TapIfShown(s, ButtonKind::SoundSwitch)) {
                ++soundTaps_;
                ++totalSoundTaps_;
                return tap;
            }
            // A switch still not tappable giveUp seconds after the last tap is skipped, and the
            // panel is closed without it.
            if (s.time - lastTap_ < timing_.giveUp) return std::nullopt;
        }
        if (visiting_ && s.time - lastTap_ < timing_.tapSpacing) return std::nullopt;
        auto close = TapIfShown(s, ButtonKind::CloseSettings);
        if (close) visiting_ = false;
        return close;
    }
    if (visiting_ && s.time - lastTap_ >= timing_.giveUp) visiting_ = false;
    if (visiting_ || s.time < nextVisit_) return std::nullopt;
    auto open = TapIfShown(s, ButtonKind::OpenSettings);
    if (!open) return std::nullopt;
    visiting_ = true;
    soundTaps_ = 0;
    ++visits_;
    // Counted from the opening tap, even if the panel never opens: with the defaults, a gear
    // tapped at 150 is due again at 1350.
    nextVisit_ = s.time + timing_.interval;
    return open;
}

}  // namespace App::Autoplay
