/*
 * Drives a queue of tutorials through a manager spawned into the offers fixture. The noted
 * tutorials append their name to a shared list on activation, so the list records who got a turn
 * and in which order. The tests queue tutorials, then end, cancel or forget them, and check the
 * completion record, which is also read through separate save objects.
 */
#include "game/tutorials/tutorial_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../offers/offers_fixture.h"
#include "core/leveling/level_system.h"
#include "game/tutorials/i_tutorial.h"
#include "game/tutorials/tutorial_save.h"

namespace {

using Game::TutorialSystem::ITutorial;
using Game::TutorialSystem::TutorialManager;
using Game::TutorialSystem::TutorialSave;

// A tutorial that only notes when it is given its turn.
struct NotedTutorial : ITutorial {
    // Keeps a pointer to the caller's list, so the list must outlive the tutorial.
    NotedTutorial(std::vector<std::string>& log, std::string name)
        : log(&log), name(std::move(name)) {}
    void Activate() override { log->push_back(name); }
    std::vector<std::string>* log;
    std::string name;
};

class TutorialManagerTest : public OffersTests::OffersFixture {
protected:
    void SetUp() override {
        StartLevels();
        manager = &Spawn<TutorialManager>("Tutorials");
        Step();
    }
    TutorialManager* manager = nullptr;
    std::vector<std::string> activated;
};

TEST_F(TutorialManagerTest, TwoTutorialsAtOnceRunOneAfterTheOtherInTheirOrder) {
    NotedTutorial first(activated, "first"), second(activated, "second"), third(activated, "third");
    manager->AddToQueue(first);
    manager->AddToQueue(second);
    // The first gets its turn inside AddToQueue because the manager was idle, so just the second
    // counts as pending.
    EXPECT_EQ(activated, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(manager->HasActiveTutorial());
    EXPECT_EQ(manager->PendingCount(), 1);

    manager->AddToQueue(third);
    // Ending records the key and hands the turn to the second, while the third stays behind it.
    manager->TutorialEnd("first");
    EXPECT_EQ(activated, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(manager->IsTutorialCompleted("first"));
    EXPECT_FALSE(manager->IsTutorialCompleted("second"));

    // Giving way is not completing: the next one runs, nothing is recorded.
    manager->TutorialCanceled();
    EXPECT_EQ(activated, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FALSE(manager->IsTutorialCompleted("second"));
    EXPECT_TRUE(manager->HasActiveTutorial());

    // Nothing waits behind the third, so moving on leaves the manager idle.
    manager->NextControl();
    EXPECT_FALSE(manager->HasActiveTutorial());
    // Idle again: the next one runs at once.
    manager->AddToQueue(second);
    EXPECT_EQ(activated.back(), "second");
    EXPECT_TRUE(manager->HasActiveTutorial());
}

TEST_F(TutorialManagerTest, ATutorialThatGoesAwayLeavesTheLine) {
    NotedTutorial first(activated, "first"), gone(activated, "gone"), last(activated, "last");
    manager->AddToQueue(first);
    manager->AddToQueue(gone);
    manager->AddToQueue(last);
    // Forgotten while still waiting behind the active one, so the next turn passes straight to the
    // last.
    manager->Forget(gone);
    manager->TutorialEnd("first");
    EXPECT_EQ(activated, (std::vector<std::string>{"first", "last"}));
}

TEST_F(TutorialManagerTest, ACompletedKeyStaysCompletedAfterARestartOnItsLevelOnly) {
    NotedTutorial lesson(activated, "lesson");
    manager->AddToQueue(lesson);
    // The recorded key is the string given here, not the name of the active tutorial, which is
    // "lesson".
    manager->TutorialEnd("BuyMergeSellTutorial");
    // Read before the restart, so the record can be looked up under the level it was written for.
    const int level = KelvraCore::Leveling::LevelSystem::Level();

    Restart();
    StartLevels();
    auto& again = Spawn<TutorialManager>("Tutorials");
    Step();
    EXPECT_TRUE(again.IsTutorialCompleted("BuyMergeSellTutorial"));
    EXPECT_FALSE(again.IsTutorialCompleted("ExpandAreaTutorial"));
    // The queue and the active mark are not kept.
    EXPECT_FALSE(again.HasActiveTutorial());

    // Another level has its own record: the lesson is offered there again.
    EXPECT_FALSE(TutorialSave(level + 1, "Main").IsTutorialCompleted("BuyMergeSellTutorial"));
    // The level and the name together select a record: the same pair finds the key, another name
    // does not.
    EXPECT_TRUE(TutorialSave(level, "Main").IsTutorialCompleted("BuyMergeSellTutorial"));
    EXPECT_FALSE(TutorialSave(level, "Other").IsTutorialCompleted("BuyMergeSellTutorial"));
}

}  // namespace
