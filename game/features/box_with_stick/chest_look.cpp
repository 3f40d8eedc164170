/*
 * Drives the chest's pictures from two flags: the glow shows only while _openable is set and _open
 * is not. SetOpenable, Opened and Closed switch the sprites at once, and Update then animates the
 * glow and the fading flash, each from its own timer. Opened also plays a pooled burst and text
 * line through Burst.
 */
#include "game/features/box_with_stick/chest_look.h"

#include <algorithm>
#include <cmath>

#include "core/pooling/pooling_system.h"
#include "game/agents/visuals/merge_burst.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/ui/floating_texts/merge_text.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Features {

namespace {

using KelvraCore::Pooling::PoolingSystem;
using KelvraCore::Pooling::PoolTags;

constexpr Engine::Color kGold = Engine::Color::FromBytes(255, 206, 64);
constexpr Engine::Color kLineColor = Engine::Color::FromBytes(255, 226, 110);
constexpr float kTwoPi = 6.28318530718f;

void Show(Engine::SpriteRenderer* sprite, bool shown) {
    if (sprite && sprite->gameObject().activeSelf() != shown) sprite->gameObject().SetActive(shown);
}

}  // namespace

void ChestLook::SetOpenable(bool openable) {
    _openable = openable;
    // Restarts the breath at its midpoint, where the sine is 0: alpha 0.7 and scale 1.06.
    _glowTime = 0.f;
    Show(glow, openable && !_open);
}

void ChestLook::Opened(float scale) {
    _open = true;
    Show(closedChest, false);
    Show(openChest, true);
    Show(glow, false);
    _flashTime = 0.f;
    Show(flash, true);
    Burst(scale);
}

void ChestLook::Closed() {
    _open = false;
    Show(closedChest, true);
    Show(openChest, false);
    // Opened leaves _openable alone, so the glow returns here unless SetOpenable(false) came in
    // between.
    Show(glow, _openable);
}

void ChestLook::Update() {
    const float dt = Engine::Time::deltaTime();
    if (glow && _openable && !_open) {
        _glowTime += dt;
        // Maps the sine to 0..1. A quarter period in, at 0.225 s, breath is 1, giving alpha 0.95
        // and scale 1.12.
        const float breath = 0.5f + 0.5f * std::sin(_glowTime / GLOW_PERIOD * kTwoPi);
        Engine::Color c = glow->color;
        c.a = 0.45f + 0.5f * breath;
        glow->color = c;
        const float s = 1.f + 0.12f * breath;
        glow->transform().localScale = {s, s, 1.f};
    }
    if (flash && _flashTime >= 0.f) {
        _flashTime += dt;
        // Runs from 0 to 1 over the flash: at 0.225 s t is 0.5, so alpha is 0.5 and scale 1.4.
        const float t = _flashTime / FLASH_SECONDS;
        if (t >= 1.f) {
            _flashTime = -1.f;
            Show(flash, false);
        } else {
            Engine::Color c = flash->color;
            c.a = 1.f - t;
            flash->color = c;
            const float s = 0.6f + 1.6f * t;
            flash->transform().localScale = {s, s, 1.f};
        }
    }
}

void ChestLook::Burst(float scale) {
    const auto& pools = PoolingSystem::PoolsMap();
    // Both pools are checked before anything is taken, so the show plays whole or not at all; the
    // error is logged once per component.
    if (!pools.count(PoolTags::MergeBurstParticle) || !pools.count(PoolTags::MergeText)) {
        if (!_reportedNoPool)
            Engine::Log::Error("No burst or line pool: the chest opens without its burst");
        _reportedNoPool = true;
        return;
    }
    const Engine::Vector3 centre = transform().GetPosition();
    Engine::GameObject& burst = PoolingSystem::GetPoolObject(PoolTags::MergeBurstParticle);
    if (auto* effect = burst.GetComponent<Visuals::MergeBurst>())
        effect->Play({centre.x, centre.y, 0.f}, kGold, 1.4f * scale, true, scale);
    else
        PoolingSystem::ReturnToPool(burst);

    Engine::GameObject& line = PoolingSystem::GetPoolObject(PoolTags::MergeText);
    auto* text = line.GetComponent<Kelvra::Helpers::MergeText>();
    if (!text) {
        // Goes back to the pool, or the unusable object would stay checked out.
        PoolingSystem::ReturnToPool(line);
        return;
    }
    // Above the chest, kept inside the play area's width.
    Engine::Vector3 at{centre.x, centre.y + 1.3f * scale, 0.f};
    if (const auto* area = AreaExpandingManager::Instance()) {
        const auto& bounds = area->PlayAreaBounds();
        const float half = text->HalfWidth(OPENED_LINE, true) * scale;
        const float left = bounds.min().x + half, right = bounds.max().x - half;
        // std::clamp needs left <= right. With bounds -3 to 3, a half width of 1 limits x to
        // -2..2, but a half width of 4 gives left 1 and right -1, so the line is centred.
        at.x = left <= right ? std::clamp(at.x, left, right) : bounds.center.x;
    }
    text->Execute(OPENED_LINE, at, kLineColor, true, scale);
}

}  // namespace Game::Features
