/*
 * Answers the level-completed event by filling and opening the level-end panel, firing confetti in
 * two waves and playing a vibration. The flag set by the first event makes later ones do nothing
 * for the rest of this component's life. Confetti takes its place and size from the play area when
 * there is one, and otherwise keeps its own place at scale 1.
 */
#include "game/ui/hud/level_complete_celebration.h"

#include <fmt/format.h>

#include "core/leveling/level_system.h"
#include "core/vibrations/vibration_system.h"
#include "game/events/game_events.h"
#include "game/ui/hud/play_area_view.h"
#include "game/ui/hud/win_lose_panel.h"
#include "platform/engine/log.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"

namespace Game {

using Events::GameEvents;
using KelvraCore::Leveling::LevelSystem;

namespace {

// A configured text with the level numbers filled in; a broken pattern shows as it is.
std::string LevelText(const std::string& pattern, int level) {
    // The pattern is parsed at run time and throws when malformed; catching that here lets the
    // celebration go on. At level 4, "{0}" becomes 4 and "{1}" becomes 5.
    try {
        return fmt::format(fmt::runtime(pattern), level, level + 1);
    } catch (const fmt::format_error& error) {
        Engine::Log::Error("The level-complete text \"" + pattern + "\" is not a valid pattern (" +
                           error.what() + "); it is shown as written");
        return pattern;
    }
}

}  // namespace

void LevelCompleteCelebration::OnEnable() {
    GameEvents::OnLevelCompleted.AddListener(this, &LevelCompleteCelebration::OnLevelCompleted);
}

void LevelCompleteCelebration::OnDisable() {
    GameEvents::OnLevelCompleted.RemoveListener(this, &LevelCompleteCelebration::OnLevelCompleted);
}

void LevelCompleteCelebration::OnLevelCompleted() {
    if (_isCelebrating) return;
    _isCelebrating = true;
    const int level = LevelSystem::Level();
    if (panel) {
        // With a single title the panel's random pick has one outcome. It must be set before Open,
        // which copies a title into the text widget.
        panel->titles = {LevelText(titleFormat, level)};
        if (panel->infoText) panel->infoText->text = LevelText(infoFormat, level);
        panel->Open();
    }
    // Rounding up gives the odd system to the first wave: 5 split into 3 and 2, and a single one
    // fires at once.
    const size_t half = (confetti.size() + 1) / 2;
    Burst(0, half, 0.f);
    Burst(half, confetti.size(), secondBurstDelay);
    KelvraCore::Vibrations::VibrationSystem::Play(
        KelvraCore::Vibrations::VibrationKeys::FeatureSuccess);
}

// The first bursts alternate between the tray's top corners, the later ones leave from the middle
// of its top edge; all grow with the tray, as the purchase sparkles do.
void LevelCompleteCelebration::Burst(size_t from, size_t to, float delay) {
    const auto* area = PlayAreaView::Instance();
    for (size_t i = from; i < to; ++i) {
        Engine::ParticleSystem* particles = confetti[i];
        if (!particles) continue;
        Engine::Vector3 at = particles->transform().GetPosition();
        float scale = 1.f;
        if (area) {
            const Engine::Vector2 left = area->ParticleLeftPoint();
            const Engine::Vector2 right = area->ParticleRightPoint();
            // The delay also chooses the place: without one, even indices go left and odd ones
            // right; with one, the burst starts at the midpoint of the two corners.
            const Engine::Vector2 point =
                delay <= 0.f ? (i % 2 == 0 ? left : right) : (left + right) * 0.5f;
            at = {point.x, point.y, 0.f};
            scale = area->ScaleFactor();
        }
        particles->transform().SetPosition(at);
        particles->transform().localScale = {scale, scale, scale};
        if (delay <= 0.f) {
            particles->Play();
            continue;
        }
        // The lambda holds a raw pointer, so the call is linked to the life of the particle
        // system's object and must not outlast it.
        Engine::Tweens::DelayedCall(delay, [particles] { particles->Play(); })
            .SetTarget(particles)
            .SetLink(particles->gameObject().LifeToken());
    }
}

}  // namespace Game
