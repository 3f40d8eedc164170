#include "game/economy/sell_multiplier/sell_multiplier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/save/save_system.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/economy/money/money_system.h"
#include "game/economy/sell_multiplier/multiplier_point.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/events/game_events.h"
#include "game/offers/popups/pop_up_manager.h"
#include "game/offers/popups/sell_multiplier_roulette_pop_up.h"
#include "game/offers/popups/sell_multiplier_single_pop_up.h"
#include "game/offers/timer/game_timer.h"
#include "game/ui/on_off/ui_on_off_object.h"
#include "platform/input/input.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "scenes/selling/sale_scene.h"
#include "support/headless_game.h"
#include "support/screen_taps.h"

namespace {

namespace fs = std::filesystem;
using Engine::Services::RewardedVideoMode;
using Engine::Services::RewardedVideoService;
using Game::SellAreaManager;
using Game::SellMultiplier;
using Game::PopUp::PopUpKeys;
using Game::PopUp::PopUpManager;
using Game::PopUp::SellMultiplierRoulettePopUp;
using Game::PopUp::SellMultiplierSinglePopUp;
using SaleScene::Calls;
using SaleScene::Json;

// The offer at once: no first wait, and the first sale of 20 jellies or more is held.
std::string QuickOffer(const std::string& type, int needed = 20) {
    return R"({"sell_multiplier_params":{"enabled":true,"type":")" + type +
           R"(","firstShowTime":0,"neededSellAmount":)" + std::to_string(needed) +
           R"(,"roulettePinMoveTime":0.8,"singleMultiplyAmount":2.0}})";
}

PopUpKeys ActiveKey() {
    PopUpManager* manager = PopUpManager::Instance();
    return manager ? manager->ActiveKey() : PopUpKeys::None;
}

bool ProgressShown() {
    SellMultiplier* offer = SellMultiplier::Instance();
    auto* onOff = offer->root->GetComponent<Game::UIOnOffObject>();
    return offer->root->activeSelf() && onOff && onOff->IsActive();
}

std::string Shown(Engine::UI::Text* text) {
    return text ? text->text : "<none>";
}

// The money transactions logged so far; their sum is what the balance must have moved by.
std::vector<Json> MoneyTransactions(const HeadlessGame& game) {
    return Calls(game, "transaction", "money");
}
double Sum(const std::vector<Json>& transactions) {
    double sum = 0.0;
    for (const Json& t : transactions) sum += t["amount"].get<double>();
    return sum;
}

// A data folder that outlives several games.
struct Installation {
    fs::path dir =
        fs::temp_directory_path() / ("jm-sellmult-" + std::to_string(std::random_device{}()));
    std::vector<fs::path> copies;
    ~Installation() {
        std::error_code ec;
        fs::remove_all(dir, ec);
        for (const fs::path& copy : copies) fs::remove_all(copy, ec);
    }
    // The folder as a kill right now would leave it: the save file as last written, no quit.
    fs::path KilledCopy(const std::string& name) {
        fs::path copy = dir.string() + "-" + name;
        fs::remove_all(copy);
        fs::copy(dir, copy, fs::copy_options::recursive);
        copies.push_back(copy);
        return copy;
    }
};

struct Answer {
    const char* name;
    RewardedVideoMode video;
    bool watch;            // taps the video button (else the plain claim)
    bool claimAfterwards;  // then taps the plain claim (no video was ready)
    double paid;
    const char* source;
    double multiplier;
};

// With the built-in values: the first minute of the level does not count, then the fifteenth
// level-0 sale (15 x 20 jellies = 300) opens the single pop-up instead of paying, and the held
// 20 is paid exactly once: x2 after the video, x1 on a plain claim or a video that fails, is
// skipped or was never there.
TEST(SellMultiplierTest, TheFifteenthSaleAfterTheFirstMinuteIsHeldAndPaidOnceWhateverTheAnswer) {
    const std::vector<Answer> answers{
        {"Watched", RewardedVideoMode::Finish, true, false, 40.0, "sold_slime_level_1_x2", 2.0},
        {"Claimed", RewardedVideoMode::Finish, false, false, 20.0, "sold_slime_level_1", 1.0},
        {"VideoFailed", RewardedVideoMode::Fail, true, false, 20.0, "sold_slime_level_1", 1.0},
        {"VideoSkipped", RewardedVideoMode::Skip, true, false, 20.0, "sold_slime_level_1", 1.0},
        {"NoVideoThenClaimed", RewardedVideoMode::Unavailable, true, true, 20.0,
         "sold_slime_level_1", 1.0},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.name);
        HeadlessGame game;
        ASSERT_TRUE(game.StartLevel());
        SellMultiplier* offer = SellMultiplier::Instance();
        SellAreaManager* sellArea = SellAreaManager::Instance();
        ASSERT_TRUE(offer && sellArea);
        ASSERT_TRUE(offer->IsInitialized());
        ASSERT_EQ(offer->Type(), SellMultiplier::MultiplierType::Single);
        SaleScene::ClearAnalytics(game);
        const double start = Game::MoneySystem::LevelCurrentMoney();

        // The first minute: paid at once, not counted, no progress shown.
        EXPECT_TRUE(offer->IsWaitingFirstShowTime());
        for (int i = 0; i < 3; ++i) sellArea->Sold(0);
        EXPECT_EQ(offer->CurrentSoldCount(), 0);
        EXPECT_EQ(Game::MoneySystem::LevelCurrentMoney(), start + 60.0);
        EXPECT_FALSE(offer->root->activeSelf());
        Game::Timer::GameTimer::Instance()->Advance(60.f);
        EXPECT_FALSE(offer->IsWaitingFirstShowTime());
        EXPECT_TRUE(ProgressShown());

        for (int i = 1; i <= 14; ++i) {
            sellArea->Sold(0);
            ASSERT_EQ(offer->CurrentSoldCount(), 20 * i);
            ASSERT_EQ(ActiveKey(), PopUpKeys::None);
        }
        EXPECT_EQ(Shown(offer->minText), "280");
        EXPECT_EQ(Shown(offer->maxText), "300");
        const double beforeHeld = Game::MoneySystem::LevelCurrentMoney();
        EXPECT_EQ(beforeHeld, start + 17 * 20.0);
        const size_t paidBefore = MoneyTransactions(game).size();

        sellArea->Sold(0);
        EXPECT_EQ(Game::MoneySystem::LevelCurrentMoney(), beforeHeld) << "the sale is held";
        EXPECT_EQ(MoneyTransactions(game).size(), paidBefore);
        ASSERT_EQ(ActiveKey(), PopUpKeys::SellMultiplierSingle);
        EXPECT_TRUE(offer->HasPendingSale());
        EXPECT_EQ(offer->GetClaimMoney(), 20.0);
        EXPECT_EQ(offer->GetClaimDiamond(), 0);
        EXPECT_FALSE(ProgressShown()) << "the progress makes way for the pop-up";
        auto* popUp = game.runtime().FindObjectOfType<SellMultiplierSinglePopUp>(true);
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(Shown(popUp->claimMoneyText), "20");
        EXPECT_EQ(Shown(popUp->rewardedMoneyText), "40");
        EXPECT_EQ(Shown(popUp->multiplierText), "x2");
        EXPECT_FALSE(popUp->rewardedDiamondHolder->activeSelf()) << "a level-0 sale pays none";
        auto shownPopUps = Calls(game, "custom", "popup_shown");
        ASSERT_EQ(shownPopUps.size(), 1u);
        EXPECT_EQ(shownPopUps[0]["params"]["popup_name"], "SellMultiplierSingle");

        RewardedVideoService::Instance().SetMode(answer.video);
        if (answer.watch) {
            ASSERT_TRUE(Tap(game, "RewardedButton"));
            if (answer.claimAfterwards) {
                EXPECT_EQ(ActiveKey(), PopUpKeys::SellMultiplierSingle)
                    << "without a video the pop-up stays for the plain claim";
                game.Step(120);
                EXPECT_EQ(Game::MoneySystem::LevelCurrentMoney(), beforeHeld);
                ASSERT_TRUE(Tap(game, "ClaimButton"));
            }
        } else {
            ASSERT_TRUE(Tap(game, "ClaimButton"));
        }
        EXPECT_EQ(ActiveKey(), PopUpKeys::None);
        ASSERT_TRUE(game.StepUntil([&] { return !offer->HasPendingSale(); }, 240));
        game.Step(240);  // whatever else arrives late pays nothing more

        EXPECT_EQ(Game::MoneySystem::LevelCurrentMoney(), beforeHeld + answer.paid);
        auto money = MoneyTransactions(game);
        ASSERT_EQ(money.size(), paidBefore + 1) << "one transaction of the whole amount";
        EXPECT_EQ(money.back()["amount"], answer.paid);
        EXPECT_EQ(money.back()["source"], answer.source);
        EXPECT_EQ(Sum(money), Game::MoneySystem::LevelCurrentMoney() - start)
            << "the balance agrees with the transactions";
        auto reports = Calls(game, "custom", "sell_multiplier");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0]["params"]["type"], "single");
        EXPECT_EQ(reports[0]["params"]["multiply_amount"], answer.multiplier);
        EXPECT_EQ(reports[0]["params"]["leveling_index"], 0);
        EXPECT_EQ(reports[0]["params"]["total_earning"], answer.paid);
        EXPECT_EQ(offer->CurrentSoldCount(), 0);
        EXPECT_EQ(Shown(offer->minText), "0");
        EXPECT_TRUE(ProgressShown());
    }
}

// The count goes by each sold group's population, and a sale that arrives while one is held is
// paid as usual: it neither counts nor replaces the sale on show.
TEST(SellMultiplierTest, SalesCountTheirGroupsPopulationAndOneSaleIsHeldAtATime) {
    HeadlessGame game(1, QuickOffer("single", 100));
    ASSERT_TRUE(game.StartLevel());
    SellMultiplier* offer = SellMultiplier::Instance();
    SellAreaManager* sellArea = SellAreaManager::Instance();
    ASSERT_FALSE(offer->IsWaitingFirstShowTime());
    const double start = Game::MoneySystem::LevelCurrentMoney();
    struct Sale {
        int levelingIndex;
        int count;  // the count afterwards: populations 20, 30, 40
        bool held;
    };
    const std::vector<Sale> sales{{0, 20, false}, {2, 60, false}, {1, 90, false}, {0, 110, true}};
    for (const Sale& sale : sales) {
        sellArea->Sold(sale.levelingIndex);
        EXPECT_EQ(offer->CurrentSoldCount(), sale.count);
        EXPECT_EQ(offer->HasPendingSale(), sale.held);
    }
    const double held = Game::MoneySystem::LevelCurrentMoney();
    EXPECT_EQ(held, start + 20.0 + 96.0 + 44.0);

    sellArea->Sold(1);
    EXPECT_EQ(Game::MoneySystem::LevelCurrentMoney(), held + 44.0) << "paid at once";
    EXPECT_EQ(offer->CurrentSoldCount(), 110);
    EXPECT_EQ(offer->GetClaimMoney(), 20.0) << "the sale on show stays";
    ASSERT_TRUE(Tap(game, "ClaimButton"));
    EXPECT_EQ(Game::MoneySystem::LevelCurrentMoney(), held + 44.0 + 20.0);
    EXPECT_EQ(offer->CurrentSoldCount(), 0);
}

// The roulette: the segment nearest the pin is the one in force (a tie goes to the earlier one),
// the video pays its multiplier, and a failed video pays the sale as it is.
TEST(SellMultiplierTest, TheRoulettePaysTheSegmentUnderThePin) {
    HeadlessGame game(1, QuickOffer("roulette"));
    ASSERT_TRUE(game.StartLevel());
    SellMultiplier* offer = SellMultiplier::Instance();
    SellAreaManager* sellArea = SellAreaManager::Instance();
    ASSERT_EQ(offer->Type(), SellMultiplier::MultiplierType::Roulette);
    SaleScene::ClearAnalytics(game);
    const double start = Game::MoneySystem::LevelCurrentMoney();

    sellArea->Sold(1);  // 44
    ASSERT_EQ(ActiveKey(), PopUpKeys::SellMultiplierRoulette);
    auto* popUp = game.runtime().FindObjectOfType<SellMultiplierRoulettePopUp>(true);
    ASSERT_NE(popUp, nullptr);
    ASSERT_GE(popUp->multiplierPoints.size(), 5u);
    EXPECT_EQ(Shown(popUp->claimMoneyText), "44");
    EXPECT_TRUE(popUp->IsSwinging());
    game.Step(20);

    // The shipped dial: x2 x3 x5 x3 x2 from left (60 degrees) to right (-60 degrees).
    struct Pin {
        float angle;
        int amount;
        int point;
    };
    const std::vector<Pin> pins{{60.f, 2, 0},  {45.f, 2, 0},  {44.f, 3, 1},  {15.f, 3, 1},
                                {0.f, 5, 2},   {-15.f, 5, 2}, {-16.f, 3, 3}, {-45.f, 3, 3},
                                {-46.f, 2, 4}, {-75.f, 2, 4}, {0.f, 5, 2}};
    for (const Pin& pin : pins) {
        SCOPED_TRACE(pin.angle);
        popUp->PinControl(pin.angle);
        ASSERT_EQ(popUp->CurrentMultiplierPoint(), popUp->multiplierPoints[size_t(pin.point)]);
        EXPECT_EQ(popUp->CurrentMultiplierPoint()->MultiplyAmount(), pin.amount);
        EXPECT_EQ(Shown(popUp->rewardedMoneyText), "$" + std::to_string(44 * pin.amount));
    }
    // Tapped with the pin on x5: the swing stops there and the video pays 5 x 44.
    popUp->RewardedTapped();
    EXPECT_FALSE(popUp->IsSwinging());
    EXPECT_EQ(ActiveKey(), PopUpKeys::None);
    ASSERT_TRUE(game.StepUntil([&] { return !offer->HasPendingSale(); }, 240));
    EXPECT_EQ(Game::MoneySystem::LevelCurrentMoney(), start + 220.0);
    auto money = MoneyTransactions(game);
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(money[0]["amount"], 220);
    EXPECT_EQ(money[0]["source"], "sold_slime_level_2_x5");
    auto reports = Calls(game, "custom", "sell_multiplier");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["params"]["type"], "roulette");
    EXPECT_EQ(reports[0]["params"]["multiply_amount"], 5.0);
    // The base price times the multiplier, before the payment rounds it to whole money.
    EXPECT_NEAR(reports[0]["params"]["total_earning"].get<double>(), 220.0, 1e-3);

    // The next offer, with a video that fails: the sale still comes, as it is.
    sellArea->Sold(1);
    ASSERT_EQ(ActiveKey(), PopUpKeys::SellMultiplierRoulette);
    RewardedVideoService::Instance().SetMode(RewardedVideoMode::Fail);
    ASSERT_TRUE(Tap(game, "RewardedButton"));
    ASSERT_TRUE(game.StepUntil([&] { return !offer->HasPendingSale(); }, 240));
    game.Step(120);
    EXPECT_EQ(Game::MoneySystem::LevelCurrentMoney(), start + 220.0 + 44.0);
    EXPECT_EQ(MoneyTransactions(game).size(), 2u);
}

// The level ends while the held sale's video plays (the pop-up is already gone): the sale is paid
// as it is in its own level, and the video's late result pays nothing more.
TEST(SellMultiplierTest, ALevelThatEndsDuringTheVideoPaysTheHeldSaleOnce) {
    HeadlessGame game(1, QuickOffer("single"));
    ASSERT_TRUE(game.StartLevel());
    SellMultiplier* offer = SellMultiplier::Instance();
    SaleScene::ClearAnalytics(game);
    const double start = Game::MoneySystem::LevelCurrentMoney();
    SellAreaManager::Instance()->Sold(0);
    ASSERT_TRUE(offer->HasPendingSale());
    ASSERT_TRUE(Tap(game, "RewardedButton"));
    ASSERT_TRUE(RewardedVideoService::Instance().IsPlaying());

    Game::Events::GameEvents::OnLevelCompleted.Invoke();
    EXPECT_FALSE(offer->HasPendingSale());
    EXPECT_EQ(Game::MoneySystem::LevelCurrentMoney(), start + 20.0);
    ASSERT_TRUE(game.StepUntil([] { return !RewardedVideoService::Instance().IsPlaying(); }));
    game.Step(30);
    EXPECT_EQ(Game::MoneySystem::LevelCurrentMoney(), start + 20.0);
    EXPECT_EQ(MoneyTransactions(game).size(), 1u);
}

// A held sale is in the same save write as the removal of the group that was sold, so a kill
// after any write finds both or neither; and a game killed with the pop-up up, or while its
// video played, shows the same pop-up with the same money again and pays it once.
TEST(SellMultiplierTest, AHeldSaleComesBackAfterAKillAndIsPaidOnce) {
    Installation install;
    fs::path killedWithPopUp, killedDuringVideo;
    int groupsLeft = 0;
    double heldMoney = 0.0, balance = 0.0;
    {
        HeadlessGame game(1, QuickOffer("single"), install.dir);
        ASSERT_TRUE(game.StartLevel());
        auto* groups = Game::AgentGroupManager::Instance();
        groups->PurchaseAgentGroupFree(1);
        ASSERT_TRUE(game.StepUntil([&] { return groups->groupCount >= 2; }));
        Game::AgentGroup* sold = groups->Groups().front();
        const int levelingIndex = sold->LevelingIndex;
        groups->SellGroup(*sold);
        ASSERT_EQ(ActiveKey(), PopUpKeys::SellMultiplierSingle);
        groupsLeft = groups->groupCount;
        heldMoney = SellMultiplier::Instance()->GetClaimMoney();
        EXPECT_EQ(heldMoney, SellAreaManager::Instance()->CalculateEarnedMoney(levelingIndex));
        balance = Game::MoneySystem::LevelCurrentMoney();
        game.Step(5);
        ASSERT_TRUE(KelvraCore::Save::SaveSystem::ForceToWriteSaveData());
        killedWithPopUp = install.KilledCopy("popup");

        ASSERT_TRUE(Tap(game, "RewardedButton"));
        ASSERT_EQ(ActiveKey(), PopUpKeys::None);
        ASSERT_TRUE(KelvraCore::Save::SaveSystem::ForceToWriteSaveData());
        killedDuringVideo = install.KilledCopy("video");
    }
    struct Restart {
        const char* name;
        fs::path dir;
        const char* tap;
        double paid;
    };
    const std::vector<Restart> restarts{
        {"KilledWithThePopUpUp", killedWithPopUp, "ClaimButton", 1.0},
        {"KilledDuringTheVideo", killedDuringVideo, "RewardedButton", 2.0}};
    for (const Restart& restart : restarts) {
        SCOPED_TRACE(restart.name);
        HeadlessGame game(1, QuickOffer("single"), restart.dir);
        ASSERT_TRUE(game.StartLevel());
        EXPECT_EQ(Game::AgentGroupManager::Instance()->groupCount, groupsLeft)
            << "the sold group stays sold";
        ASSERT_EQ(ActiveKey(), PopUpKeys::SellMultiplierSingle);
        auto* popUp = game.runtime().FindObjectOfType<SellMultiplierSinglePopUp>(true);
        EXPECT_EQ(Shown(popUp->claimMoneyText), std::to_string(int(heldMoney)));
        EXPECT_EQ(Game::MoneySystem::LevelCurrentMoney(), balance);
        SaleScene::ClearAnalytics(game);
        ASSERT_TRUE(Tap(game, restart.tap));
        ASSERT_TRUE(
            game.StepUntil([] { return !SellMultiplier::Instance()->HasPendingSale(); }, 240));
        game.Step(120);
        EXPECT_EQ(Game::MoneySystem::LevelCurrentMoney(), balance + heldMoney * restart.paid);
        EXPECT_EQ(MoneyTransactions(game).size(), 1u);
    }
}

// The progress bar and its badge sit at the foot of the HUD beside the jelly count, over none of
// the buttons and inside the screen.
TEST(SellMultiplierTest, TheProgressBarSitsBesideTheHudWithoutCoveringIt) {
    HeadlessGame game(1, QuickOffer("single", 300));
    ASSERT_TRUE(game.StartLevel());
    ASSERT_TRUE(ProgressShown());
    const auto rectOf = [&](const std::string& name) -> std::optional<Engine::Rect> {
        for (auto* rect : game.runtime().FindObjectsOfType<Engine::UI::RectTransform>(true))
            if (rect->name() == name) return rect->GetScreenRect();
        return std::nullopt;
    };
    const auto overlap = [](Engine::Rect a, Engine::Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    const auto bar = rectOf("SellMultiplierProgress");
    const auto badge = rectOf("ProgressBadge");
    ASSERT_TRUE(bar && badge);
    const Engine::Vector2 screen{float(Engine::Screen::width()), float(Engine::Screen::height())};
    for (Engine::Rect part : {*bar, *badge}) {
        EXPECT_GE(part.x, 0.f);
        EXPECT_GE(part.y, 0.f);
        EXPECT_LE(part.x + part.width, screen.x);
        EXPECT_LE(part.y + part.height, screen.y);
        for (const char* other : {"JellyCount", "AddJellyButton", "AreaExpandButton",
                                  "NextLevelHolder", "PossibilityFreeJelly", "Jelly"}) {
            auto rect = rectOf(other);
            ASSERT_TRUE(rect) << other;
            EXPECT_FALSE(overlap(part, *rect)) << other;
        }
    }
}

}  // namespace
