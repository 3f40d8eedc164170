/*
 * Translates the game's static report calls into calls on the analytics service. Custom events
 * pass through the two Custom helpers, which drop them in creative mode and attach the progress
 * level; Rewarded and Feature build shared parameter sets on top of those. Progress level starts,
 * completions and transactions use service calls of their own, so they repeat the creative check
 * themselves. A new report must take one of these two routes to keep that rule.
 */
#include "game/analytics/morvane_events.h"

#include "core/events/core_events.h"
#include "core/leveling/level_system.h"
#include "game/analytics/analytics_level_source.h"
#include "game/dev/creative_menu.h"
#include "platform/json/json.h"
#include "platform/services/analytics_service.h"

namespace Game::Analytics {
namespace {

using Engine::Services::AnalyticsParams;
using Engine::Services::AnalyticsService;
using KelvraCore::Events::CoreEvents;
using KelvraCore::Leveling::LevelSystem;

// Goes straight to the instance, so a flush does not subscribe again.
void FlushAnalytics() {
    AnalyticsService::Instance().Flush();
}

// The service, with its lines written at every pause, focus loss and quit. Subscribing again is a
// no-op, so the first report of the run makes sure of it.
AnalyticsService& Service() {
    // Callers test creative mode before coming here, so a run spent wholly in it never subscribes.
    CoreEvents::OnUnfocusPauseQuit.AddListener(&FlushAnalytics);
    return AnalyticsService::Instance();
}

// Asked anew for each report, so switching the mode takes effect from the next one.
bool IsCreative() {
    return CreativeMenu::IsCreative();
}

// A reported 0 can mean either a missing source or a source that returns 0.
int FakeLevel() {
    const AnalyticsLevelSource* source = AnalyticsLevelSource::Instance();
    return source ? source->AnalyticsLevel() : 0;
}

// A float argument as the double with the float's own digits (2.2f is reported as 2.2).
double Widen(float value) {
    // A plain cast would turn 2.2f into about 2.2000000477.
    return Engine::Json::FloatForText(value);
}

void Custom(std::string_view name) {
    if (IsCreative()) return;
    Service().CustomEvent(name, FakeLevel());
}

// The parameters are built before this call, so their values, such as LevelSystem::Level(), are
// read even in creative mode; only the sending is skipped.
void Custom(std::string_view name, const AnalyticsParams& params) {
    if (IsCreative()) return;
    Service().CustomEvent(name, FakeLevel(), params);
}

// Tapped, successful and failed share this, so their keys cannot drift apart. The capital S in
// "call_Source" is part of the key.
void Rewarded(std::string_view name, std::string_view item, std::string_view callSource) {
    Custom(name, AnalyticsParams()
                     .Add("item", std::string(item))
                     .Add("call_Source", std::string(callSource)));
}

void Feature(std::string_view name, std::string_view type, std::string_view gifts) {
    Custom(name, AnalyticsParams().Add("type", std::string(type)).Add("gifts", std::string(gifts)));
}

}  // namespace

// Two levels travel in one event: real level 3 at progress level 12 is sent with level 12 and
// real_level 3.
void MorvaneEvents::LevelStarted() {
    Custom("real_level_started", AnalyticsParams().Add("real_level", LevelSystem::Level()));
}

// Reads the level at the moment of the call, so it must run before the level system moves on, or
// the next level is reported as completed.
void MorvaneEvents::LevelCompleted() {
    Custom("real_level_completed", AnalyticsParams().Add("real_level", LevelSystem::Level()));
}

// The level is the caller's argument and not FakeLevel(), so it does not depend on a registered
// source. The real level's ID goes along as text.
void MorvaneEvents::FakeLevelStarted(int level) {
    if (IsCreative()) return;
    Service().LevelStarted(level, std::to_string(LevelSystem::LevelID()));
}

void MorvaneEvents::FakeLevelCompleted(int level) {
    if (IsCreative()) return;
    Service().LevelCompleted(level, std::to_string(LevelSystem::LevelID()));
}

// Not a custom event, hence its own creative check, but its level still comes from FakeLevel().
// Both amounts are passed on as given.
void MorvaneEvents::Transaction(std::string_view type, int64_t amount, int64_t finalAmount,
                                std::string_view source) {
    if (IsCreative()) return;
    Service().Transaction(type, FakeLevel(), amount, finalAmount, source);
}

void MorvaneEvents::NewColorUnlocked(int colorLevel) {
    Custom("new_color_unlocked", AnalyticsParams().Add("color_level", colorLevel));
}

void MorvaneEvents::RewardedTapped(std::string_view item, std::string_view callSource) {
    Rewarded("rewarded_tapped", item, callSource);
}

void MorvaneEvents::RewardedSuccessful(std::string_view item, std::string_view callSource) {
    Rewarded("rewarded_successful", item, callSource);
}

void MorvaneEvents::RewardedFailed(std::string_view item, std::string_view callSource) {
    Rewarded("rewarded_failed", item, callSource);
}

void MorvaneEvents::FreeAddJelly(int count) {
    Custom("free_add_jelly", AnalyticsParams().Add("count", count));
}

// Only the multiplier is a float and needs Widen; the total is a double already.
void MorvaneEvents::SellMultiplier(std::string_view type, float multiplyAmount, int levelingIndex,
                                   double totalEarning) {
    Custom("sell_multiplier", AnalyticsParams()
                                  .Add("type", std::string(type))
                                  .Add("multiply_amount", Widen(multiplyAmount))
                                  .Add("leveling_index", levelingIndex)
                                  .Add("total_earning", totalEarning));
}

void MorvaneEvents::AreaExpanded(int areaIndex, int capacity) {
    Custom("area_expanded",
           AnalyticsParams().Add("area_index", areaIndex).Add("capacity", capacity));
}

// Sends both numbers as given; nothing here checks that the population has reached the capacity.
void MorvaneEvents::LevelFullyFilled(int population, int capacity) {
    Custom("level_fully_filled",
           AnalyticsParams().Add("population", population).Add("capacity", capacity));
}

void MorvaneEvents::ElevatorFeature(std::string_view type, std::string_view gifts) {
    Feature("elevator_feature", type, gifts);
}

void MorvaneEvents::BoxWithStickFeature(std::string_view type, std::string_view gifts) {
    Feature("box_with_stick_feature", type, gifts);
}

void MorvaneEvents::NoMoneyHelp(int totalHelpCount) {
    Custom("no_money_help", AnalyticsParams().Add("total_help_count", totalHelpCount));
}

// The text from EnumName is what gets reported, so changing a name there changes the data sent.
void MorvaneEvents::OnMajorUpgradeUnlocked(MajorUpgrades::MajorUpgradeKey key) {
    Custom("major_upgrade_unlocked", AnalyticsParams().Add("name", EnumName(key)));
}

void MorvaneEvents::OnMajorUpgradeUpgraded(MajorUpgrades::MajorUpgradeKey key, int level,
                                           int diamond) {
    Custom(
        "major_upgrade_upgraded",
        AnalyticsParams().Add("name", EnumName(key)).Add("level", level).Add("diamond", diamond));
}

void MorvaneEvents::MajorUpgradesAddJellyFreeColoring() {
    Custom("major_upgrade_used_add_jelly_color");
}

// The event name says "sellable" where the method says leveling; the string is what the reports
// are matched by, so it must not follow a rename of the method.
void MorvaneEvents::MajorUpgradesAddJellyFreeLeveling() {
    Custom("major_upgrade_used_add_jelly_sellable");
}

void MorvaneEvents::MajorUpgradeBonusDiamond(int count) {
    Custom("major_upgrade_used_bonus_diamond", AnalyticsParams().Add("count", count));
}

// This key is in camel case, unlike the snake case of the other events' keys, and has to stay so.
void MorvaneEvents::MajorUpgradeCriticalSell(float criticalMultiplier) {
    Custom("major_upgrade_used_critical_sell",
           AnalyticsParams().Add("criticalMultiplier", Widen(criticalMultiplier)));
}

// The PopupShown and PopupNoThanks templates end here, having turned their key into a name, so the
// header needs no knowledge of the service.
void MorvaneEvents::SendPopup(std::string_view eventName, const std::string& popupName) {
    Custom(eventName, AnalyticsParams().Add("popup_name", popupName));
}

}  // namespace Game::Analytics
