/*
 * Checks which button a SettingsVisit taps as the settings panel opens, fills and closes. Each
 * test feeds snapshots in rising time order to one visit, whose earlier taps decide what it does
 * next. The time limits are set in the tests, so each expected tap can be worked out from them.
 */
#include "app/autoplay/settings_visit.h"

#include <gtest/gtest.h>

#include <optional>

#include "situations.h"

namespace {

using App::Autoplay::ButtonKind;
using App::Autoplay::SettingsVisit;
using App::Autoplay::Snapshot;
using AutoplayTests::Situation;

// The HUD with the gear, and the panel as far as it has come.
Snapshot At(double time, bool open, bool switchIn) {
    // The gear shows only while the panel is closed and the close button only while it is open;
    // switchIn has no effect on a closed panel.
    Snapshot s = Situation({});
    s.time = time;
    s.settingsOpen = open;
    auto show = [&s](ButtonKind kind, Engine::Vector2 at) {
        auto& b = s.button(kind);
        b.shown = b.interactable = true;
        b.screen = at;
    };
    if (!open) show(ButtonKind::OpenSettings, {40.f, 120.f});
    if (open) show(ButtonKind::CloseSettings, {40.f, 60.f});
    if (open && switchIn) show(ButtonKind::SoundSwitch, {270.f, 330.f});
    return s;
}

// Call it once per frame: Next moves the visit on, so a second call with the same snapshot may
// answer differently.
std::optional<ButtonKind> Tapped(SettingsVisit& visit, const Snapshot& s) {
    auto tap = visit.Next(s);
    if (!tap) return std::nullopt;
    return tap->button;
}

TEST(SettingsVisitTest, ALookOpensThePanelSwitchesTheSoundOffAndOnAndClosesIt) {
    SettingsVisit visit(
        {.firstVisit = 100.0, .interval = 1000.0, .tapSpacing = 0.8, .giveUp = 10.0});
    EXPECT_EQ(Tapped(visit, At(99.0, false, false)), std::nullopt);
    EXPECT_EQ(Tapped(visit, At(100.0, false, false)), ButtonKind::OpenSettings);
    // The buttons are still sliding in.
    EXPECT_EQ(Tapped(visit, At(100.3, true, false)), std::nullopt);
    // The 0.8 s spacing has passed, so only the absent switch holds the tap back.
    EXPECT_EQ(Tapped(visit, At(100.9, true, false)), std::nullopt);
    EXPECT_EQ(Tapped(visit, At(101.0, true, true)), ButtonKind::SoundSwitch);
    EXPECT_EQ(Tapped(visit, At(101.2, true, true)), std::nullopt) << "a moment between taps";
    EXPECT_EQ(Tapped(visit, At(101.9, true, true)), ButtonKind::SoundSwitch);
    EXPECT_EQ(Tapped(visit, At(102.8, true, true)), ButtonKind::CloseSettings);
    EXPECT_EQ(visit.visits(), 1);
    EXPECT_EQ(visit.soundTaps(), 2);
    // The next look waits for its time.
    EXPECT_EQ(Tapped(visit, At(500.0, false, false)), std::nullopt);
    // Due 1000 s after the opening at 100.0; counted from the close at 102.8 it would still be
    // waiting.
    EXPECT_EQ(Tapped(visit, At(1100.0, false, false)), ButtonKind::OpenSettings);
}

TEST(SettingsVisitTest, APanelFoundOpenIsClosedAndOneWhoseSwitchNeverComesIsLeft) {
    SettingsVisit found;
    EXPECT_EQ(Tapped(found, At(5.0, true, true)), ButtonKind::CloseSettings);
    EXPECT_EQ(found.visits(), 0);
    EXPECT_EQ(found.soundTaps(), 0) << "a panel it did not open is not played with";

    SettingsVisit stuck({.firstVisit = 0.0, .interval = 1000.0, .tapSpacing = 0.8, .giveUp = 10.0});
    EXPECT_EQ(Tapped(stuck, At(1.0, false, false)), ButtonKind::OpenSettings);
    EXPECT_EQ(Tapped(stuck, At(5.0, true, false)), std::nullopt);
    // 10.5 s after the gear tap, past giveUp; at 5.0 only 4 s had gone by.
    EXPECT_EQ(Tapped(stuck, At(11.5, true, false)), ButtonKind::CloseSettings);
    // A gear tap that opened nothing is forgotten too.
    SettingsVisit unanswered(
        {.firstVisit = 0.0, .interval = 5.0, .tapSpacing = 0.8, .giveUp = 10.0});
    EXPECT_EQ(Tapped(unanswered, At(1.0, false, false)), ButtonKind::OpenSettings);
    // The 5 s interval is over, but the tap at 1.0 is still awaited until 11.0, so the gear is not
    // pressed again yet.
    EXPECT_EQ(Tapped(unanswered, At(8.0, false, false)), std::nullopt);
    EXPECT_EQ(Tapped(unanswered, At(11.5, false, false)), ButtonKind::OpenSettings);
}

}  // namespace
