/*
 * Plays the flash, burst, text and sound of a catch. Caught flashes the point, then picks the rest
 * by the offer flag and the sign of the amount. Burst and Line borrow objects from the pools and
 * return one that lacks the component they need. The badges, flashes and colours share the point's
 * index with the two tween lists, so a new catch can stop the effect still running at its point.
 */
#include "game/features/propeller/propeller_catch_effects.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/audio/audio_controller.h"
#include "core/pooling/pooling_system.h"
#include "game/agents/visuals/merge_burst.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/ui/floating_texts/merge_text.h"
#include "platform/engine/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace Game::Features {

namespace {

using KelvraCore::Pooling::PoolingSystem;
using KelvraCore::Pooling::PoolTags;

constexpr Engine::Color kGiftTextColor = Engine::Color::FromBytes(150, 255, 120);
constexpr Engine::Color kPopTextColor = Engine::Color::FromBytes(255, 110, 110);

bool HasPool(PoolTags tag, bool& reported) {
    if (PoolingSystem::PoolsMap().count(tag)) return true;
    // std::exchange sets the flag and returns its old value, so a missing pool is logged on the
    // first catch and skipped quietly afterwards.
    if (!std::exchange(reported, true))
        Engine::Log::Error("No " + KelvraCore::Pooling::EnumName(tag) +
                           " pool: the propeller's catches go without it");
    return false;
}

float AreaScale() {
    const auto* area = AreaExpandingManager::Instance();
    return area ? area->ScaleFactor() : 1.f;
}

}  // namespace

void PropellerCatchEffects::Caught(int index, Engine::Vector2 groupCentre, float groupRadius,
                                   int amount, bool offered, Engine::Color jellyColor) {
    ++_shown;
    Flash(index);
    // The sign is checked before the cast, since a negative index would become a huge size_t; an
    // index without a colour gets white.
    const Engine::Color pointColor = index >= 0 && index < int(pointColors.size())
                                         ? pointColors[size_t(index)]
                                         : Engine::Color::White();
    if (offered) {
        Burst(groupCentre, groupRadius, pointColor);
        return;  // the pop-up tells the rest
    }
    if (amount > 0) {
        Burst(groupCentre, groupRadius, pointColor);
        Line(fmt::format("+{0}", amount), groupCentre, groupRadius, kGiftTextColor);
        KelvraCore::Audio::AudioController::PlaySFX("Gift");
    } else if (amount < 0) {
        Burst(groupCentre, groupRadius, jellyColor);
        // The minus sign comes with the number itself, while the gift line above has to add its
        // plus.
        Line(fmt::format("{0}", amount), groupCentre, groupRadius, kPopTextColor);
        KelvraCore::Audio::AudioController::PlaySFX("PinTick");
    } else {
        KelvraCore::Audio::AudioController::PlaySFX("Tap");
    }
}

void PropellerCatchEffects::Flash(int index) {
    if (index < 0) return;
    const size_t i = size_t(index);
    // The tween lists follow the public lists, which are filled from outside, and std::max keeps
    // them from shrinking and dropping a running tween.
    _flashTweens.resize(std::max(_flashTweens.size(), flashes.size()));
    _jumpTweens.resize(std::max(_jumpTweens.size(), badges.size()));
    if (i < badges.size() && badges[i]) {
        Engine::Transform& badge = *badges[i];
        _jumpTweens[i].Kill(true);  // back to its resting size before jumping again
        _jumpTweens[i] = Engine::Tweens::PunchScale(badge, {0.45f, 0.45f, 0.f}, 0.4f, 6, 0.6f);
    }
    if (i < flashes.size() && flashes[i]) {
        Engine::SpriteRenderer* flash = flashes[i];
        // The old tween goes first because its OnKill handler hides the flash; killed after
        // SetActive(true), it would switch the new flash off.
        _flashTweens[i].Kill();
        const Engine::Color tint = i < pointColors.size() ? pointColors[i] : Engine::Color::White();
        flash->gameObject().SetActive(true);
        _flashTweens[i] =
            Engine::Tweens::To(0.f, 1.f, FLASH_DURATION,
                               [flash, tint](float t) {
                                   // The tint is reached in the first half of the eased time,
                                   // while the fade takes all of it: at t = 0.25 the colour is
                                   // halfway from white to the tint, alpha is 0.75 and the scale
                                   // is 1.2.
                                   Engine::Color c = Engine::Color::Lerp(
                                       Engine::Color::White(), tint, std::min(t * 2.f, 1.f));
                                   c.a = 1.f - t;
                                   flash->color = c;
                                   const float grow = 1.f + t * 0.8f;
                                   flash->transform().localScale = {grow, grow, 1.f};
                               })
                .SetEase(Engine::Ease::OutQuad)
                .SetTarget(flash)
                .SetLink(flash->LifeToken())
                .OnKill([flash] {
                    flash->gameObject().SetActive(false);
                    flash->transform().localScale = Engine::Vector3::One();
                });
    }
}

void PropellerCatchEffects::Burst(Engine::Vector2 centre, float radius, Engine::Color color) {
    if (!HasPool(PoolTags::MergeBurstParticle, _reportedNoBurst)) return;
    Engine::GameObject& burst = PoolingSystem::GetPoolObject(PoolTags::MergeBurstParticle);
    if (auto* effect = burst.GetComponent<Visuals::MergeBurst>())
        effect->Play({centre.x, centre.y, 0.f}, color, radius + 0.5f, false, AreaScale());
    else
        PoolingSystem::ReturnToPool(burst);
}

void PropellerCatchEffects::Line(const std::string& words, Engine::Vector2 centre, float radius,
                                 Engine::Color color) {
    if (!HasPool(PoolTags::MergeText, _reportedNoText)) return;
    Engine::GameObject& line = PoolingSystem::GetPoolObject(PoolTags::MergeText);
    auto* text = line.GetComponent<Kelvra::Helpers::MergeText>();
    if (!text) {
        PoolingSystem::ReturnToPool(line);
        return;
    }
    const float scale = AreaScale();
    // The line starts above the group's centre: a radius of 1 at scale 1 puts it 0.5 + 0.6 = 1.1
    // higher.
    Engine::Vector3 at{centre.x, centre.y + radius * 0.5f + 0.6f * scale, 0.f};
    if (const auto* area = AreaExpandingManager::Instance()) {
        const auto& bounds = area->PlayAreaBounds();
        const float half = text->HalfWidth(words, true) * scale;
        const float left = bounds.min().x + half, right = bounds.max().x - half;
        // Half the line's width is kept free at each wall: bounds from -4 to 4 and a half width of
        // 1 allow -3 to 3. A line wider than the area makes left exceed right, which std::clamp
        // does not permit, so it is centred instead.
        at.x = left <= right ? std::clamp(at.x, left, right) : bounds.center.x;
        // A group caught as it appears is high up: its line rises inside the tray, clear of
        // the HUD above it.
        at.y = std::min(at.y, bounds.max().y - 1.6f * scale);
    }
    // The bigger, longer form of the line, so a catch reads as clearly as a new level.
    text->Execute(words, at, color, true, scale);
}

void PropellerCatchEffects::OnDisable() {
    // A flash needs no completing, since its OnKill handler hides it and restores the scale; a
    // jump is completed so that the badge is left at its resting size.
    for (auto& tween : _flashTweens) tween.Kill();
    for (auto& tween : _jumpTweens) tween.Kill(true);
}

}  // namespace Game::Features
