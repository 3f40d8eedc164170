#include "game/ui/floating_texts/merge_text.h"

#include <fmt/format.h>

#include "core/pooling/pooling_system.h"
#include "game/ui/floating_texts/child_path.h"
#include "game/ui/floating_texts/pop_and_rise.h"
#include "platform/engine/log.h"
#include "platform/render/text_estimate.h"

namespace Kelvra::Helpers {

namespace {

constexpr float RECORD_FONT_SCALE = 1.15f;
// Bold glyphs run wider than the plain estimate.
constexpr float BOLD_WIDTH = 1.2f;

PopAndRiseTiming PlainTiming() {
    PopAndRiseTiming timing;
    timing.popScale = 1.f;
    timing.rise = 1.4f;
    timing.scaleDuration = 0.22f;
    timing.moveDuration = MergeText::Duration;
    timing.shrinkStart = 0.6f;
    timing.shrinkDuration = MergeText::Duration - timing.shrinkStart;
    return timing;
}

PopAndRiseTiming RecordTiming() {
    PopAndRiseTiming timing;
    timing.popScale = 1.2f;
    timing.rise = 2.2f;
    timing.scaleDuration = 0.35f;
    timing.moveDuration = MergeText::RecordDuration;
    timing.shrinkStart = 1.4f;
    timing.shrinkDuration = MergeText::RecordDuration - timing.shrinkStart;
    return timing;
}

}  // namespace

std::string MergeText::RecordLine(const std::string& levelLine) {
    return fmt::format("New: {0}!", levelLine);
}

std::string MergeText::LevelLine(const std::string& levelName, int levelingIndex) {
    return levelName.empty() ? fmt::format("Lv {0}", levelingIndex + 1) : levelName;
}

void MergeText::Resolve() {
    if (_resolved) return;
    _resolved = true;
    if (!pivot) pivot = FindChildPath(transform(), PIVOT_PATH);
    if (!pivot) Engine::Log::Error(gameObject().name() + ": no \"Pivot\" child to animate");
    if (!text) text = RequireAt<Engine::TextRenderer>(transform(), TEXT_PATH);
    if (text) _fontSize = text->fontSize;
}

float MergeText::HalfWidth(const std::string& line, bool record) {
    Resolve();
    const float size = _fontSize * (record ? RECORD_FONT_SCALE : 1.f);
    const float pop = record ? RecordTiming().popScale : PlainTiming().popScale;
    return 0.5f * Engine::EstimateTextWidth(line, size) * BOLD_WIDTH * pop;
}

void MergeText::Execute(const std::string& line, Engine::Vector3 worldPosition, Engine::Color color,
                        bool record, float scale) {
    Resolve();
    Engine::Transform& t = transform();
    t.SetPosition(worldPosition);
    const float s = scale > 0.f ? scale : 1.f;
    t.localScale = {s, s, s};
    if (text) {
        text->text = line;
        text->color = color;
        text->fontSize = _fontSize * (record ? RECORD_FONT_SCALE : 1.f);
    }
    _sequence.Kill(false);
    if (!pivot) {
        KelvraCore::Pooling::PoolingSystem::ReturnToPool(gameObject());
        return;
    }
    Engine::GameObject* self = &gameObject();
    _sequence = PopAndRise(*pivot, record ? RecordTiming() : PlainTiming(),
                           [self] { KelvraCore::Pooling::PoolingSystem::ReturnToPool(*self); });
}

}  // namespace Kelvra::Helpers
