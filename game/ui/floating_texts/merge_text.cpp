/*
 * Words, measures and shows the line of a merge, in a plain or a record form. The static methods
 * build the wording, HalfWidth estimates the room it needs, and Execute places and styles the line
 * before handing the matching timing to Rise.
 */
#include "game/ui/floating_texts/merge_text.h"

#include <fmt/format.h>

#include "game/ui/floating_texts/child_path.h"
#include "platform/render/text_estimate.h"

namespace Kelvra::Helpers {

namespace {

constexpr float RECORD_FONT_SCALE = 1.15f;
// Bold glyphs run wider than the plain estimate.
constexpr float BOLD_WIDTH = 1.2f;

// A line's life of `duration` seconds that flashes away from shrinkStart to its end.
PopAndRiseTiming LineTiming(float popScale, float rise, float scaleDuration, float duration,
                            float shrinkStart) {
    // The shrink fills what is left of the life: 1 - 0.6 = 0.4 seconds for a plain line, 1.9 - 1.4
    // = 0.5 for a record.
    return {popScale, rise, scaleDuration, duration, shrinkStart, duration - shrinkStart};
}

PopAndRiseTiming PlainTiming() {
    return LineTiming(1.f, 1.4f, 0.22f, MergeText::Duration, 0.6f);
}

PopAndRiseTiming RecordTiming() {
    return LineTiming(1.2f, 2.2f, 0.35f, MergeText::RecordDuration, 1.4f);
}

}  // namespace

std::string MergeText::RecordLine(const std::string& levelLine) {
    return fmt::format("New: {0}!", levelLine);
}

std::string MergeText::LevelLine(const std::string& levelName, int levelingIndex) {
    return levelName.empty() ? fmt::format("Lv {0}", levelingIndex + 1) : levelName;
}

void MergeText::ResolveTexts() {
    if (!text) text = RequireAt<Engine::TextRenderer>(transform(), TEXT_PATH);
    // Taken once, before Execute changes the size. Reading it back later would make a reused text
    // grow by 1.15 with each record.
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
    // A zero or negative scale falls back to 1.
    const float s = scale > 0.f ? scale : 1.f;
    t.localScale = {s, s, s};
    if (text) {
        text->text = line;
        text->color = color;
        text->fontSize = _fontSize * (record ? RECORD_FONT_SCALE : 1.f);
    }
    Rise(record ? RecordTiming() : PlainTiming());
}

}  // namespace Kelvra::Helpers
