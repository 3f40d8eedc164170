/*
 * Plays the pooled floating texts and samples their scale, height, faces and active state at
 * chosen frames. A text is taken from its pool, started with one of its Execute methods and
 * stepped; when its animation ends, it deactivates itself, which is how the tests see it return.
 * Both kinds are also restarted in mid-animation, where nothing of the first run may show or end
 * the second one early. Since time is counted in frames from the last Execute, adding a step
 * shifts every later check in that test.
 */
#include <gtest/gtest.h>

#include "core/pooling/pooling_system.h"
#include "game/ui/floating_texts/bonus_or_critical_text.h"
#include "game/ui/floating_texts/earning_text.h"
#include "platform/engine/log.h"
#include "sale_scene.h"

namespace {

using Kelvra::Helpers::BonusOrCriticalText;
using Kelvra::Helpers::EarningText;
using KelvraCore::Pooling::PoolingSystem;
using KelvraCore::Pooling::PoolTags;

// The pools are built with the game scene; frames are 1/60 s.
class FloatingTextTest : public testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        ASSERT_TRUE(game.StepUntil([&] { return game.InGameScene(); }));
        game.Step();
    }
    HeadlessGame game;
};

TEST_F(FloatingTextTest, AnEarningTextPopsRisesAndShrinksAwayInExactlyOneSecond) {
    Engine::GameObject& copy = PoolingSystem::GetPoolObject(PoolTags::EarningText);
    auto* text = copy.GetComponent<EarningText>();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->pivot, nullptr);
    ASSERT_NE(text->moneyText, nullptr);
    ASSERT_NE(text->diamondText, nullptr);
    text->SetColor(Engine::Color::Red(), Engine::Color::White());
    text->Execute("$44", "2", {1.f, 2.f, 0.f});
    EXPECT_EQ(copy.transform().localPosition, (Engine::Vector3{1.f, 2.f, 0.f}));
    EXPECT_EQ(text->moneyText->text, "$44");
    EXPECT_EQ(text->diamondText->text, "2");
    EXPECT_EQ(text->moneyText->color, Engine::Color::Red());
    // Checked before any frame has run, so Execute itself must set the scale to zero; otherwise a
    // reused text would flash at its old size.
    EXPECT_EQ(text->pivot->localScale.x, 0.f) << "starts from nothing";

    game.Step(15);  // 0.25 s: fully popped
    EXPECT_NEAR(text->pivot->localScale.x, 1.15f, 0.01f);
    // The rise is linear at 1.75 units a second, so after a quarter of a second the pivot stands
    // at about 0.44.
    EXPECT_NEAR(text->pivot->localPosition.y, 1.75f * 0.25f, 0.02f);
    game.Step(15);  // 0.5 s: halfway up, the shrink begins
    EXPECT_NEAR(text->pivot->localScale.x, 1.15f, 0.01f);
    EXPECT_NEAR(text->pivot->localPosition.y, 1.75f * 0.5f, 0.02f);
    // 15 + 15 + 28 = 58 frames, two short of the full second, so the text must still be out.
    game.Step(28);  // 0.967 s
    EXPECT_TRUE(copy.activeSelf());
    EXPECT_NEAR(text->pivot->localPosition.y, 1.75f * 58.f / 60.f, 0.02f);
    // Frame 61 is just past the end; the pivot keeps its final pose after the copy is deactivated,
    // which lets the last values be read.
    game.Step(3);  // 1.017 s
    EXPECT_FALSE(copy.activeSelf()) << "back in its pool";
    EXPECT_NEAR(text->pivot->localScale.x, 0.f, 1e-4f);
    EXPECT_NEAR(text->pivot->localPosition.y, 1.75f, 1e-4f);
}

TEST_F(FloatingTextTest, ATextUsedAgainWhilePlayingStartsOverAndReturnsOnce) {
    Engine::GameObject& copy = PoolingSystem::GetPoolObject(PoolTags::EarningText);
    auto* text = copy.GetComponent<EarningText>();
    text->Execute("$1", "1", {});
    game.Step(36);  // 0.6 s
    // Opened just before the restart, so it holds the lines logged from there on.
    Engine::Log::Capture log;
    text->Execute("$2", "2", {0.f, 1.f, 0.f});
    EXPECT_EQ(text->pivot->localScale.x, 0.f);
    EXPECT_EQ(text->pivot->localPosition.y, 0.f);
    EXPECT_EQ(text->moneyText->text, "$2");
    // 36 + 30 = 66 frames since the first start but 30 since the second, so the height must be
    // half of 1.75, about 0.88.
    game.Step(30);  // 1.1 s after the first start: the first animation would be over
    EXPECT_TRUE(copy.activeSelf());
    EXPECT_NEAR(text->pivot->localPosition.y, 1.75f * 0.5f, 0.02f);
    game.Step(32);
    EXPECT_FALSE(copy.activeSelf());
    // A first animation left running would hand the copy back a second time; a line with these
    // words is taken as the sign of that.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("already deactivated"), std::string::npos) << line.text;
}

TEST_F(FloatingTextTest, TheBannerRisesHoldsSinksAndShowsOnlyItsOwnFace) {
    auto& target = game.runtime().CreateObject("Target");
    // The banner rises from the target's height of 3 to the 7 passed below, and must end at 3
    // again.
    target.transform().localPosition = {0.f, 3.f, 0.f};

    Engine::GameObject& copy = PoolingSystem::GetPoolObject(PoolTags::BonusOrCriticalText);
    auto* banner = copy.GetComponent<BonusOrCriticalText>();
    ASSERT_NE(banner, nullptr);
    banner->ExecuteCriticalMoneyText(1.5f, target.transform(), 7.f);
    EXPECT_EQ(copy.transform().parent(), &target.transform());
    EXPECT_EQ(banner->moneyText->text, "x1.5 Increased Income");
    EXPECT_EQ(banner->backgroundOutline->color, banner->criticalSellColor);
    EXPECT_TRUE(banner->moneyHolder->activeSelf());
    EXPECT_FALSE(banner->diamondHolder->activeSelf());
    EXPECT_FALSE(banner->bothHolder->activeSelf());

    game.Step(24);  // 0.4 s up
    // Read as a world position, since the banner is now a child of the target and its local height
    // would be measured from there.
    EXPECT_NEAR(copy.transform().GetPosition().y, 7.f, 1e-3f);
    game.Step(60);  // held for a second
    EXPECT_NEAR(copy.transform().GetPosition().y, 7.f, 1e-3f);
    // 24 + 60 + 14 = 98 frames; two more make 100, by which the banner is gone.
    game.Step(14);  // 1.633 s: sinking back
    EXPECT_TRUE(copy.activeSelf());
    game.Step(2);  // 1.667 s: done
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_NEAR(copy.transform().GetPosition().y, 3.f, 1e-3f);
    EXPECT_FALSE(banner->moneyHolder->activeSelf()) << "faces are hidden before it goes back";

    // Taken again while it plays, it shows only the face asked for.
    Engine::GameObject& again = PoolingSystem::GetPoolObject(PoolTags::BonusOrCriticalText);
    auto* reused = again.GetComponent<BonusOrCriticalText>();
    reused->ExecuteBonusDiamondText(target.transform(), 6.f);
    EXPECT_EQ(reused->backgroundOutline->color, reused->bonusDiamondColor);
    EXPECT_FALSE(reused->moneyHolder->activeSelf());
    EXPECT_TRUE(reused->diamondHolder->activeSelf());
    EXPECT_FALSE(reused->bothHolder->activeSelf());
    game.Step(30);
    // Restarted 30 frames into the diamond run, so the diamond face is still up and has to be
    // hidden by this call.
    reused->ExecuteBoth(2.f, target.transform(), 6.f);
    EXPECT_EQ(reused->bothMoneyText->text, "x2 Increased Income");
    EXPECT_EQ(reused->backgroundOutline->color, reused->bothColor);
    EXPECT_FALSE(reused->diamondHolder->activeSelf());
    EXPECT_TRUE(reused->bothHolder->activeSelf());
    // 129 frames after the diamond start, so the first run's end at about 100 frames must not have
    // taken the banner away.
    game.Step(99);  // 1.65 s from the second start
    EXPECT_TRUE(again.activeSelf());
    game.Step(2);
    EXPECT_FALSE(again.activeSelf());
}

}  // namespace
