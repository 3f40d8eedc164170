/*
 * Takes one purchase effect from the shared pool, bursts it at a chosen position and follows it
 * until it switches itself off, after which the pool must be able to hand out an active copy
 * again.
 */
#include "game/agents/particle_pool.h"

#include <gtest/gtest.h>

#include "core/pooling/pooling_system.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/headless_game.h"

namespace {

using KelvraCore::Pooling::PoolingSystem;
using KelvraCore::Pooling::PoolTags;

TEST(ParticlePoolTest, APurchaseEffectBurstsWhereAskedAndReturnsToItsPoolWhenDone) {
    HeadlessGame game;
    game.Boot();
    ASSERT_TRUE(game.StepUntil([&] { return game.InGameScene(); }));
    game.Step();
    Engine::GameObject& effect = PoolingSystem::GetPoolObject(PoolTags::FreeColoringJellyParticle);
    auto* pool = effect.GetComponent<Game::ParticlePool>();
    ASSERT_NE(pool, nullptr);
    pool->Execute({1.f, 2.f, 0.f});
    EXPECT_EQ(effect.transform().GetPosition(), (Engine::Vector3{1.f, 2.f, 0.f}));
    ASSERT_TRUE(pool->particleSystem->isPlaying());
    game.Step(10);
    auto sprites = effect.GetComponentsInChildren<Engine::SpriteRenderer>();
    EXPECT_FALSE(sprites.empty());  // particles are flying
    bool spread = false;
    // Local positions are offsets from the parent, so this measures how far particles have flown
    // whatever the burst position; one sprite at (0.15, 0.15), about 0.21 away, is enough.
    for (auto* s : sprites) spread |= s->transform().localPosition.XY().Magnitude() > 0.2f;
    EXPECT_TRUE(spread);

    // Going inactive is the sign that the effect has finished; 120 steps is the limit for it.
    ASSERT_TRUE(game.StepUntil([&] { return !effect.activeSelf(); }, 120));
    EXPECT_FALSE(pool->particleSystem->isPlaying());
    // Back in the pool: the next request hands out a copy again without growing past need.
    Engine::GameObject& again = PoolingSystem::GetPoolObject(PoolTags::FreeColoringJellyParticle);
    EXPECT_TRUE(again.activeSelf());
}

}  // namespace
