/*
 * Pins down the exact JSON line that each analytics report leaves in the log file. A report call
 * reads the current levels, queues an entry in the analytics service, and a flush appends it to a
 * file that the tests read back and compare as text. The service, remote configuration,
 * preferences, save and level systems are shared by the whole process, so the fixture resets them
 * around each test, and BootScene has to run before any report is sent. The remaining tests cover
 * creative mode, a scene with no leveler, and the flush triggered by the core event.
 */
#include "game/analytics/morvane_events.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/events/core_events.h"
#include "core/leveling/level_system.h"
#include "core/prefs/save_prefs.h"
#include "core/save/save_config.h"
#include "core/save/save_system.h"
#include "game/dev/creative_menu.h"
#include "game/leveling/fake_leveler.h"
#include "game/major_upgrades/major_upgrade_key.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/services/analytics_service.h"
#include "platform/services/remote_config_service.h"

namespace {

using Engine::Services::AnalyticsService;
using Engine::Services::RemoteConfigService;
using Game::Analytics::MorvaneEvents;
using Game::MajorUpgrades::MajorUpgradeKey;
using KelvraCore::Leveling::LevelSystem;
namespace fs = std::filesystem;

// Pop-up keys reported by name, numbered like the game's.
enum class SamplePopUpKeys : int32_t { None = 0, SellMultiplierSingle = 5, SpinTheWheelOffer = 10 };
// The pop-up reports accept this test's own enumeration, and the names in their expected lines
// come from here. It sits in the same namespace as the enumeration so that a call from the
// reporting code can find it by its argument. A value with no case falls through the switch and
// becomes its number, so 3 gives "3".
std::string EnumName(SamplePopUpKeys key) {
    switch (key) {
        case SamplePopUpKeys::None:
            return "None";
        case SamplePopUpKeys::SellMultiplierSingle:
            return "SellMultiplierSingle";
        case SamplePopUpKeys::SpinTheWheelOffer:
            return "SpinTheWheelOffer";
    }
    return std::to_string(static_cast<int32_t>(key));
}

// The expected lines spell this 7 out, so changing it means changing them too. It differs from the
// real level 5 and the level id 2, so a report that mixes them up fails.
constexpr int kFakeLevel = 7;

class MorvaneEventsTest : public testing::Test {
protected:
    // The random number in the folder name keeps parallel runs apart. Preferences and remote
    // values are cleared here as well as at the end, because they may hold what an earlier test in
    // the same process left.
    MorvaneEventsTest() {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("jm_morvane_" + std::to_string(rd()));
        fs::create_directories(dir_);
        Engine::Log::SetConsoleEnabled(false);
        KelvraCore::Prefs::SavePrefs::DeleteAll();
        RemoteConfigService::Instance().Clear();
        AnalyticsService::Instance().SetLogPath(LogPath());
    }
    // The runtime goes first, so its objects are destroyed while the systems and the folder still
    // exist; left to member destruction, it would outlive both. The flush comes before the path
    // change so that queued reports go to this test's own log. Removal uses the error code
    // overload because an exception must not leave a destructor.
    ~MorvaneEventsTest() override {
        runtime_.reset();
        LevelSystem::ResetState();
        KelvraCore::Save::SaveSystem::ResetState();
        AnalyticsService::Instance().Flush();
        AnalyticsService::Instance().SetLogPath((dir_ / "leftovers.jsonl").string());
        RemoteConfigService::Instance().Clear();
        KelvraCore::Prefs::SavePrefs::DeleteAll();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        Engine::Log::SetConsoleEnabled(true);
    }

    std::string LogPath() const { return (dir_ / "analytics.jsonl").string(); }

    // A game scene with the progress leveler at kFakeLevel and, when asked, the creative menu;
    // the level system on its fifth level (the second asset of the order of play, looped).
    void BootScene(bool withMenu, const std::string& remote = "{}", bool withLeveler = true) {
        // Loaded ahead of Boot, so that the creative menu finds its parameters when the scene
        // comes up.
        ASSERT_TRUE(RemoteConfigService::Instance().LoadFromText(remote).ok);
        Engine::RuntimeOptions options;
        options.fixedStepMode = true;
        runtime_ = std::make_unique<Engine::Runtime>(options);
        // Placed before the save and level systems start, so that their errors count in the check
        // at the end as well as those of Boot.
        Engine::Log::Capture log;
        KelvraCore::Save::SaveSystem::Initialize(
            KelvraCore::Save::SaveConfig::LoadAll(runtime_->resources()),
            (dir_ / "save.json").string());
        LevelSystem::ResetState();
        LevelSystem::ConfigureSystem();
        LevelSystem::InitializeSystem();
        // The index counts from zero, so 4 is reported as real_level 5.
        LevelSystem::SetLevelIndex(4);
        runtime_->RegisterScene(
            0, {"Game", [withMenu, withLeveler](Engine::Runtime& r) {
                    if (withLeveler)
                        r.CreateObject("FakeLeveler").AddComponent<Game::FakeLeveler>().FakeLevel =
                            kFakeLevel;
                    if (withMenu) r.CreateObject("CreativeMenu").AddComponent<Game::CreativeMenu>();
                }});
        runtime_->Boot();
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }

    // Reports wait in the service until a flush, hence the flush before reading. The whole file is
    // read each time, so the result grows over a test. A missing file gives an empty list, not an
    // error.
    std::vector<std::string> WrittenLines() const {
        AnalyticsService::Instance().Flush();
        std::vector<std::string> lines;
        std::ifstream in(LogPath());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path dir_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

// The line is compared character by character, so key order and number format are part of the
// contract: 2.2f has to appear as 2.2, and the time as 0.0.
struct Report {
    const char* name;
    std::function<void()> send;
    const char* line;  // what reaches the service, FakeLevel 7, level 5 with id 2
};

// Built once, on the first call, and shared by the tests that go through it. The lambdas capture
// nothing and read the levels when they are sent, so the same list works with whichever scene is
// booted. An entry added here is checked both for its shape and for silence in creative mode.
const std::vector<Report>& AllReports() {
    static const std::vector<Report> reports = {
        {"LevelStarted", [] { MorvaneEvents::LevelStarted(); },
         R"({"call":"custom","name":"real_level_started","level":7,"params":{"real_level":5},"t":0.0})"},
        {"LevelCompleted", [] { MorvaneEvents::LevelCompleted(); },
         R"({"call":"custom","name":"real_level_completed","level":7,"params":{"real_level":5},"t":0.0})"},
        {"FakeLevelStarted", [] { MorvaneEvents::FakeLevelStarted(12); },
         R"({"call":"level_started","level":12,"levelId":"2","t":0.0})"},
        {"FakeLevelCompleted", [] { MorvaneEvents::FakeLevelCompleted(11); },
         R"({"call":"level_completed","level":11,"levelId":"2","t":0.0})"},
        {"Transaction", [] { MorvaneEvents::Transaction("money", -20, 30, "purchase_new_slime"); },
         R"({"call":"transaction","type":"money","level":7,"amount":-20,"finalAmount":30,)"
         R"("source":"purchase_new_slime","t":0.0})"},
        {"NewColorUnlocked", [] { MorvaneEvents::NewColorUnlocked(3); },
         R"({"call":"custom","name":"new_color_unlocked","level":7,"params":{"color_level":3},"t":0.0})"},
        {"RewardedTapped", [] { MorvaneEvents::RewardedTapped("free_jelly", "popup"); },
         R"({"call":"custom","name":"rewarded_tapped","level":7,)"
         R"("params":{"item":"free_jelly","call_Source":"popup"},"t":0.0})"},
        {"RewardedSuccessful", [] { MorvaneEvents::RewardedSuccessful("spin", "free_button"); },
         R"({"call":"custom","name":"rewarded_successful","level":7,)"
         R"("params":{"item":"spin","call_Source":"free_button"},"t":0.0})"},
        {"RewardedFailed", [] { MorvaneEvents::RewardedFailed("chest", "box"); },
         R"({"call":"custom","name":"rewarded_failed","level":7,)"
         R"("params":{"item":"chest","call_Source":"box"},"t":0.0})"},
        {"FreeAddJelly", [] { MorvaneEvents::FreeAddJelly(4); },
         R"({"call":"custom","name":"free_add_jelly","level":7,"params":{"count":4},"t":0.0})"},
        {"SellMultiplier", [] { MorvaneEvents::SellMultiplier("roulette", 2.2f, 3, 1500.5); },
         R"({"call":"custom","name":"sell_multiplier","level":7,"params":{"type":"roulette",)"
         R"("multiply_amount":2.2,"leveling_index":3,"total_earning":1500.5},"t":0.0})"},
        {"AreaExpanded", [] { MorvaneEvents::AreaExpanded(2, 120); },
         R"({"call":"custom","name":"area_expanded","level":7,)"
         R"("params":{"area_index":2,"capacity":120},"t":0.0})"},
        {"LevelFullyFilled", [] { MorvaneEvents::LevelFullyFilled(95, 100); },
         R"({"call":"custom","name":"level_fully_filled","level":7,)"
         R"("params":{"population":95,"capacity":100},"t":0.0})"},
        {"ElevatorFeature", [] { MorvaneEvents::ElevatorFeature("claim", "2,2,5"); },
         R"({"call":"custom","name":"elevator_feature","level":7,)"
         R"("params":{"type":"claim","gifts":"2,2,5"},"t":0.0})"},
        {"BoxWithStickFeature", [] { MorvaneEvents::BoxWithStickFeature("rewarded", "1"); },
         R"({"call":"custom","name":"box_with_stick_feature","level":7,)"
         R"("params":{"type":"rewarded","gifts":"1"},"t":0.0})"},
        {"NoMoneyHelp", [] { MorvaneEvents::NoMoneyHelp(3); },
         R"({"call":"custom","name":"no_money_help","level":7,"params":{"total_help_count":3},"t":0.0})"},
        {"OnMajorUpgradeUnlocked",
         [] { MorvaneEvents::OnMajorUpgradeUnlocked(MajorUpgradeKey::BonusDiamondChance); },
         R"({"call":"custom","name":"major_upgrade_unlocked","level":7,)"
         R"("params":{"name":"BonusDiamondChance"},"t":0.0})"},
        {"OnMajorUpgradeUpgraded",
         [] {
             // The upgrade's own level 3 belongs inside params, apart from the outer level 7 that
             // comes from the leveler.
             MorvaneEvents::OnMajorUpgradeUpgraded(MajorUpgradeKey::CriticalSellMultiplier, 3, 45);
         },
         R"({"call":"custom","name":"major_upgrade_upgraded","level":7,)"
         R"("params":{"name":"CriticalSellMultiplier","level":3,"diamond":45},"t":0.0})"},
        {"MajorUpgradesAddJellyFreeColoring",
         [] { MorvaneEvents::MajorUpgradesAddJellyFreeColoring(); },
         R"({"call":"custom","name":"major_upgrade_used_add_jelly_color","level":7,"t":0.0})"},
        {"MajorUpgradesAddJellyFreeLeveling",
         [] { MorvaneEvents::MajorUpgradesAddJellyFreeLeveling(); },
         R"({"call":"custom","name":"major_upgrade_used_add_jelly_sellable","level":7,"t":0.0})"},
        {"MajorUpgradeBonusDiamond", [] { MorvaneEvents::MajorUpgradeBonusDiamond(2); },
         R"({"call":"custom","name":"major_upgrade_used_bonus_diamond","level":7,)"
         R"("params":{"count":2},"t":0.0})"},
        {"MajorUpgradeCriticalSell", [] { MorvaneEvents::MajorUpgradeCriticalSell(1.5f); },
         R"({"call":"custom","name":"major_upgrade_used_critical_sell","level":7,)"
         R"("params":{"criticalMultiplier":1.5},"t":0.0})"},
        {"PopupShown", [] { MorvaneEvents::PopupShown(SamplePopUpKeys::SpinTheWheelOffer); },
         R"({"call":"custom","name":"popup_shown","level":7,)"
         R"("params":{"popup_name":"SpinTheWheelOffer"},"t":0.0})"},
        {"PopupNoThanks",
         [] { MorvaneEvents::PopupNoThanks(SamplePopUpKeys::SellMultiplierSingle); },
         R"({"call":"custom","name":"popup_no_thanks","level":7,)"
         R"("params":{"popup_name":"SellMultiplierSingle"},"t":0.0})"},
    };
    return reports;
}

TEST_F(MorvaneEventsTest, EveryReportSendsExactlyOneCallOfItsShape) {
    // The menu is in the scene but the remote configuration is empty, so this also shows that its
    // mere presence does not silence the reports.
    BootScene(true);
    for (const auto& report : AllReports()) {
        std::size_t before = WrittenLines().size();
        report.send();
        auto lines = WrittenLines();
        // Catches a report that sends nothing as well as one that sends twice. It stops the test
        // on failure because back() needs a line to return.
        ASSERT_EQ(lines.size(), before + 1) << report.name;
        EXPECT_EQ(lines.back(), report.line) << report.name;
    }
}

TEST_F(MorvaneEventsTest, NothingAtAllIsSentInCreativeMode) {
    BootScene(true, R"({"creative_menu_params": {"enabled": true}})");
    ASSERT_TRUE(Game::CreativeMenu::IsCreative());
    for (const auto& report : AllReports()) {
        report.send();
        // Looks at the queue before any flush, so a failure names the report that got through.
        EXPECT_EQ(AnalyticsService::Instance().PendingCount(), 0u) << report.name;
    }
    EXPECT_TRUE(WrittenLines().empty());
    // An empty list could also come from an empty file; this shows that flushing an empty queue
    // does not create one.
    EXPECT_FALSE(fs::exists(LogPath()));
}

TEST_F(MorvaneEventsTest, UpgradeKeysAreSentByName) {
    BootScene(false);
    struct Case {
        MajorUpgradeKey key;
        int32_t number;  // as saved
        const char* name;
    };
    const Case cases[] = {
        {MajorUpgradeKey::AddJellyAutoBuy, 0, "AddJellyAutoBuy"},
        {MajorUpgradeKey::AddJellyFreeColoringChance, 1, "AddJellyFreeColoringChance"},
        {MajorUpgradeKey::AddJellyFreeLevelingChance, 2, "AddJellyFreeLevelingChance"},
        {MajorUpgradeKey::BonusDiamondChance, 3, "BonusDiamondChance"},
        {MajorUpgradeKey::CriticalSellChance, 4, "CriticalSellChance"},
        {MajorUpgradeKey::CriticalSellMultiplier, 5, "CriticalSellMultiplier"},
        {MajorUpgradeKey::ExpandCostDiscount, 6, "ExpandCostDiscount"},
    };
    for (const auto& c : cases) {
        // Saves hold the number while analytics gets the name, so reordering the enumeration would
        // make an existing save point at a different upgrade.
        EXPECT_EQ(static_cast<int32_t>(c.key), c.number) << c.name;
        MorvaneEvents::OnMajorUpgradeUnlocked(c.key);
        // Each pass adds a line, and the last one belongs to the key just sent. The name is
        // spliced between the quotes, giving "params":{"name":"AddJellyAutoBuy"} for the first
        // case.
        EXPECT_EQ(WrittenLines().back(),
                  std::string(R"({"call":"custom","name":"major_upgrade_unlocked","level":7,)") +
                      R"("params":{"name":")" + c.name + R"("},"t":0.0})");
    }
    // A value the enumeration does not name goes out as its number.
    EXPECT_EQ(EnumName(static_cast<MajorUpgradeKey>(42)), "42");
}

TEST_F(MorvaneEventsTest, WithoutTheProgressLevelerTheLevelIsZero) {
    BootScene(false, "{}", false);
    MorvaneEvents::FreeAddJelly(1);
    MorvaneEvents::Transaction("diamond", 5, 105, "sell");
    auto lines = WrittenLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0],
        R"({"call":"custom","name":"free_add_jelly","level":0,"params":{"count":1},"t":0.0})");
    EXPECT_EQ(lines[1], R"({"call":"transaction","type":"diamond","level":0,"amount":5,)"
                        R"("finalAmount":105,"source":"sell","t":0.0})");
}

TEST_F(MorvaneEventsTest, ReportsReachTheFileAtEveryPauseFocusLossAndQuit) {
    BootScene(false);
    MorvaneEvents::NoMoneyHelp(1);
    ASSERT_EQ(AnalyticsService::Instance().PendingCount(), 1u);
    KelvraCore::Events::CoreEvents::OnUnfocusPauseQuit.Invoke();
    EXPECT_EQ(AnalyticsService::Instance().PendingCount(), 0u);
    // Reads the file directly, because WrittenLines flushes by itself and would hide a missing
    // flush on the event.
    std::ifstream in(LogPath());
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(
        line,
        R"({"call":"custom","name":"no_money_help","level":7,"params":{"total_help_count":1},"t":0.0})");
}

}  // namespace
