/*
 * Checks the in-game screen against the state behind it: prices and greyed buttons against the
 * money, the level bar against the area steps, and the labels and canvas scale against the screen
 * size. Tests put the money or the area index in place, let the change reach the widgets through
 * an event or a frame, then tap by object name or call the handler. The tests that start a level
 * read the screen's singletons only after StartLevel. The cost list and the scale are checked
 * through static functions.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "core/leveling/level_system.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/core/game_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/buttons/add_jelly_button.h"
#include "game/economy/buttons/area_expand_button.h"
#include "game/economy/buttons/next_level_button.h"
#include "game/economy/money/money_system.h"
#include "game/events/game_events.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "game/ui/hud/in_game_canvas.h"
#include "game/ui/hud/level_bar.h"
#include "game/ui/hud/level_bar_piece.h"
#include "game/ui/hud/ui_utils.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "support/headless_game.h"
#include "support/screen_taps.h"

namespace {

using Game::AreaExpandingManager;
using Game::MoneySystem;

std::string TextOf(Engine::UI::Text* text) {
    return text ? text->text : "<none>";
}

std::string AnalyticsLog(HeadlessGame& game) {
    Engine::Services::AnalyticsService::Instance().Flush();
    std::ifstream in(game.dataDir() / "analytics.jsonl");
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(HudTest, TheAddJellyButtonShowsThePriceAndGreysOutOnceThePlayerCannotPay) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel(120));
    MoneySystem::SetLevelCurrentMoney(0.0);
    // The balance is first set to a known 0, then raised through Earn, so that the button hears of
    // the change. That leaves exactly 30 whatever the level started with.
    MoneySystem::Earn(30.0, "test", true);
    auto* button = Game::AddJellyButton::Instance()->costlyExtendedButton;
    EXPECT_EQ(TextOf(button->costText), "20");
    EXPECT_TRUE(button->Interactable());

    ASSERT_TRUE(Tap(game, "AddJellyButton"));
    // The price of 20 comes off the 30. The 10 left no longer pays for the next group, so the
    // button greys without another frame.
    EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), 10.0);
    EXPECT_EQ(Game::AgentGroupManager::Instance()->groupCount, 2);
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(TextOf(Game::InGameCanvas::Instance()->moneyText), "10");
}

TEST(HudTest, TheExpansionButtonShowsTheDiscountedPriceBesideTheNormalOne) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel(120));
    auto* area = AreaExpandingManager::Instance();
    area->SetCurrentIndex(2);  // the next step costs 800
    // A discount of 0.2 takes 160 off 800, so the price to pay is 640.
    area->expandCostDiscount = [] { return 0.2f; };
    MoneySystem::SetLevelCurrentMoney(0.0);
    // 639 is one short of the discounted price. The later 1.0 makes it exactly 640, which shows
    // that a balance equal to the price is enough.
    MoneySystem::Earn(639.0, "test", true);
    game.Step();
    auto* expand = Game::AreaExpandButton::Instance();
    EXPECT_TRUE(expand->discountHolder->activeSelf());
    EXPECT_FALSE(expand->normalHolder->activeSelf());
    EXPECT_EQ(TextOf(expand->discountOldText), "800");
    EXPECT_EQ(TextOf(expand->discountText), "640");
    EXPECT_FALSE(expand->costlyExtendedButton->Interactable());
    MoneySystem::Earn(1.0, "test", true);
    EXPECT_TRUE(expand->costlyExtendedButton->Interactable());

    ASSERT_TRUE(Tap(game, "AreaExpandButton"));
    EXPECT_EQ(area->CurrentIndex(), 3);
    // The balance ends at 0, so the tap charged the 640 and not the 800.
    EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), 0.0);
}

TEST(HudTest, TheLastExpansionHandsOverToTheNextLevelButtonWhichPaysAndCompletesTheLevel) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel(120));
    auto* area = AreaExpandingManager::Instance();
    auto* canvas = Game::InGameCanvas::Instance();
    Game::NextLevelButton* next = canvas->nextLevelButton;
    EXPECT_FALSE(next->buttonHolder->activeSelf());
    EXPECT_DOUBLE_EQ(next->Cost(), 30000.0);

    while (!area->IsMaxLevel()) area->ExpandAreaFree();
    game.Step();
    EXPECT_FALSE(
        Game::AreaExpandButton::Instance()->costlyExtendedButton->gameObject().activeSelf());
    ASSERT_TRUE(next->buttonHolder->activeSelf());
    // The button is on show but cannot be pressed yet: being visible depends on the area steps,
    // being enabled on the money.
    EXPECT_FALSE(next->costlyExtendedButton->Interactable());

    // Without the money a tap only greys the button.
    MoneySystem::SetLevelCurrentMoney(29999.0);
    // Calling the handler directly gets past the greyed button, so the handler itself must refuse
    // when the money is one short of 30000.
    next->OnClick();
    EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), 29999.0);
    EXPECT_EQ(KelvraCore::Leveling::LevelSystem::LevelIndex(), 0);

    MoneySystem::Earn(1.0, "test", true);
    EXPECT_TRUE(next->costlyExtendedButton->Interactable());
    ASSERT_TRUE(Tap(game, "NextLevelButton"));
    // The level index does not change in the frame of the tap, because the level first goes
    // through its ending. The test therefore steps until it does.
    ASSERT_TRUE(
        game.StepUntil([] { return KelvraCore::Leveling::LevelSystem::LevelIndex() == 1; }));
    const std::string log = AnalyticsLog(game);
    EXPECT_NE(log.find("\"source\":\"next_level_button\""), std::string::npos) << log;
    EXPECT_NE(log.find("real_level_completed"), std::string::npos);
}

// The pieces full on the bar, counted from the left; -1 when a full piece follows an empty one.
int FullPieces(const Game::LevelBar& bar) {
    // Once an empty piece has been seen, a later full one means a gap. Full, full, empty gives 2,
    // while full, empty, full gives -1, which matches no expected count.
    int full = 0;
    bool emptySeen = false;
    for (const Game::LevelBarPiece* piece : bar.Pieces()) {
        // A piece counts as full only when its colour equals the bar's full colour exactly, so a
        // colour part way through a fade would count as empty.
        const bool isFull = piece->image->color == bar.barPieceFullColor;
        if (isFull && emptySeen) return -1;
        emptySeen |= !isFull;
        full += isFull;
    }
    return full;
}

TEST(HudTest, TheLevelBarHasOnePiecePerStepAndFillsTheStepsReached) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel(120));
    auto* bar = Game::LevelBar::Instance();
    bar->barWidth = 400.f;
    bar->spaceBetweenPieces = 10.f;
    AreaExpandingManager::Instance()->SetCurrentIndex(2);
    // The width and the gap are set before Init, which lays out the pieces from them. Init also
    // replaces the pieces made when the level started.
    bar->Init(4);
    const auto& pieces = bar->Pieces();
    ASSERT_EQ(pieces.size(), 4u);
    // Three gaps of 10 leave 370 of the 400, or 92.5 for each of four pieces. The first centre is
    // -200 + 46.25 = -153.75, and each next one is 92.5 + 10 = 102.5 further right.
    const float xs[] = {-153.75f, -51.25f, 51.25f, 153.75f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(pieces[i]->rectTransform->sizeDelta.x, 92.5f);
        EXPECT_FLOAT_EQ(pieces[i]->rectTransform->anchoredPosition.x, xs[i]);
    }
    // The starting tray and two bought steps.
    EXPECT_EQ(FullPieces(*bar), 3);
    EXPECT_EQ(TextOf(bar->stepsText), "Tray 3/4");
    EXPECT_EQ(TextOf(bar->currentLevelText), "1");
    EXPECT_EQ(TextOf(bar->nextLevelText), "2");
}

// Bought through the level's real steps: each expansion fills one more piece, the last one fills
// the last piece, and paying for the next level leaves the bar full while the level ends.
TEST(HudTest, TheLastExpansionFillsTheLastPieceAndTheBarStaysFullAtTheLevelsEnd) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel(120));
    auto* area = AreaExpandingManager::Instance();
    auto* bar = Game::LevelBar::Instance();
    const int steps = area->LevelCount();
    // With a single step the bar would be full from the start and the loop below would not run, so
    // nothing would be tested.
    ASSERT_GT(steps, 1);
    ASSERT_EQ(int(bar->Pieces().size()), steps);
    EXPECT_EQ(FullPieces(*bar), 1);
    EXPECT_EQ(TextOf(bar->stepsText), "Tray 1/" + std::to_string(steps));
    // One piece is full before anything is bought, so filling the bar takes one expansion fewer
    // than there are steps.
    for (int bought = 1; bought < steps; ++bought) {
        area->ExpandAreaFree();
        EXPECT_EQ(FullPieces(*bar), bought + 1) << "after " << bought << " expansions";
    }
    EXPECT_EQ(TextOf(bar->stepsText), fmt::format("Tray {0}/{0}", steps));

    MoneySystem::SetLevelCurrentMoney(Game::InGameCanvas::Instance()->nextLevelButton->Cost());
    MoneySystem::Earn(0.0, "test", true);  // the button hears of the money
    ASSERT_TRUE(Tap(game, "NextLevelButton"));
    // This makes sure the bar is read while the level is ending, before the next level's scene can
    // replace it.
    ASSERT_TRUE(Game::GameManager::Instance()->IsLevelCompleting());
    EXPECT_EQ(FullPieces(*bar), steps);
}

TEST(HudTest, ALevelCompletedBeforeItsLastStepStillShowsTheBarFull) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel(120));
    auto* bar = Game::LevelBar::Instance();
    EXPECT_EQ(FullPieces(*bar), 1);
    // The event is raised with no expansion bought, so the bar has to fill because of the event
    // and not because of the area index.
    Game::Events::GameEvents::OnLevelCompleted.Invoke();
    EXPECT_EQ(FullPieces(*bar), int(bar->Pieces().size()));
}

// The bars' labels on a small and a tall phone screen: each keeps clear of the counters, the
// bars' own badges and the other label.
TEST(HudTest, TheBarLabelsOverlapNothingElseOnSmallAndTallScreens) {
    struct Screen {
        int width, height;
    } screens[] = {{540, 960}, {1080, 2400}};
    const char* labels[] = {"ColorBarLabel", "StepsPlate"};
    const char* others[] = {"Money",     "Diamonds",     "LevelBadge",   "CountBadge",
                            "NextColor", "CurrentLevel", "NextLevel",    "Pieces",
                            "ColorBar",  "StepsPlate",   "ColorBarLabel"};
    // The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to
    // 10 and 10 to 20 pass. Two rectangles collide only when they overlap in both x and y.
    auto overlap = [](Engine::Rect a, Engine::Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        HeadlessGame game;
        // The screen size and the safe area are set before the level starts, so the layout is
        // built for them. A new game for each screen keeps the first layout out of the second
        // check.
        auto& display = game.runtime().display();
        display.width = screen.width;
        display.height = screen.height;
        display.safeArea = {0.f, 0.f, float(screen.width), float(screen.height)};
        ASSERT_TRUE(game.StartLevel());
        // An object that is not found, or has no RectTransform, gives an empty optional. The
        // assertions below then name it, so a renamed object cannot pass unnoticed.
        auto screenRect = [&](const char* name) {
            Engine::GameObject* object = game.runtime().FindObject(name);
            auto* rect = object ? object->GetComponent<Engine::UI::RectTransform>() : nullptr;
            return rect ? std::optional(rect->GetScreenRect()) : std::nullopt;
        };
        for (const char* label : labels) {
            const auto mine = screenRect(label);
            ASSERT_TRUE(mine) << label;
            for (const char* other : others) {
                // Both labels are also in the list of others, so each must be skipped against
                // itself. Wrapping one side in a string_view compares the characters, not the
                // pointers.
                if (std::string_view(other) == label) continue;
                // The colour label lies along its own bar.
                if (std::string_view(label) == "ColorBarLabel" &&
                    std::string_view(other) == "ColorBar")
                    continue;
                const auto theirs = screenRect(other);
                ASSERT_TRUE(theirs) << other;
                EXPECT_FALSE(overlap(*mine, *theirs)) << label << " overlaps " << other;
            }
        }
    }
}

TEST(HudTest, NextLevelCostsUseTheLastEntryPastTheEndOfTheList) {
    HeadlessGame game(1, R"({"next_level_costs":"100/200/300"})");
    // The index counts from 0, so 1 picks the second entry, 200. Index 7 is past the three entries
    // and gets the last one, 300.
    EXPECT_DOUBLE_EQ(Game::NextLevelButton::CostForLevelIndex(1), 200.0);
    EXPECT_DOUBLE_EQ(Game::NextLevelButton::CostForLevelIndex(7), 300.0);
}

TEST(HudTest, TheCanvasScaleFitsTheReferenceLayoutInsideTheScreen) {
    // The expected scale is the smaller of the width and height ratios to a 1080 by 1920 layout.
    // For 1920 by 1080 these are about 1.78 and 0.5625, so the height decides. For 1080 by 2400
    // they are 1 and 1.25, so the width does.
    struct Case {
        Engine::Vector2 screen;
        float scale;
    } cases[] = {{{1440.f, 2560.f}, 4.f / 3.f},
                 {{1080.f, 2400.f}, 1.f},
                 {{540.f, 960.f}, 0.5f},
                 {{1920.f, 1080.f}, 0.5625f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Game::UIUtils::ScaleFor(Game::UIUtils::kReferenceResolution, c.screen),
                        c.scale);
}

}  // namespace
