#pragma once

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

// One area-expansion step on the level bar: full once the step is bought.
class LevelBarPiece : public Engine::Component {
public:
    Engine::UI::Image* image = nullptr;
    Engine::UI::RectTransform* rectTransform = nullptr;

    void Init(float pieceWidth, float xPos, Engine::Color color);
    void SetColor(Engine::Color color);
};

}  // namespace Game
