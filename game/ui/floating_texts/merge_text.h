#pragma once

#include <string>

#include "game/ui/floating_texts/rising_text.h"
#include "platform/engine/math.h"
#include "platform/render/text_renderer.h"

namespace Kelvra::Helpers {

// The line that rises from a merge: the new level's name, or "New: Star Jelly!" held longer and
// bigger when the merge reached a level for the first time on this level. Taken from its pool by
// the merge celebration, it animates and returns to the pool by itself. Child structure:
// "Pivot", "Pivot/Text".
class MergeText : public RisingText {
public:
    static constexpr const char* TEXT_PATH = "Pivot/Text";
    static constexpr float Duration = 1.f;         // a plain merge's line
    static constexpr float RecordDuration = 1.9f;  // a first-time level's line

    Engine::TextRenderer* text = nullptr;

    // "New: {0}!" with the level's line.
    static std::string RecordLine(const std::string& levelLine);
    // The level's name, or "Lv {0}" (the leveling index + 1) when it has none.
    static std::string LevelLine(const std::string& levelName, int levelingIndex);

    // Shows the line at a world position, in the colour, scaled by `scale` (the play area's
    // growth) and starts over the animation.
    void Execute(const std::string& line, Engine::Vector3 worldPosition, Engine::Color color,
                 bool record, float scale = 1.f);
    // About half the widest the line gets while it pops, in world units at scale 1, so the
    // caller can keep it on the play area.
    float HalfWidth(const std::string& line, bool record);

private:
    void ResolveTexts() override;

    float _fontSize = 0.f;
};

}  // namespace Kelvra::Helpers
