#pragma once

#include "platform/engine/object.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

// Scales a canvas so the reference layout fits the screen and keeps its safe panel inside the
// safe area; with adjustUpdate it follows window resizes and rotations.
class AdjustCanvas : public Engine::Component {
public:
    bool showSafePanel = false;
    bool adjustUpdate = true;
    Engine::UI::Canvas* canvas = nullptr;
    Engine::UI::Canvas* canvasScaler = nullptr;
    Engine::UI::RectTransform* safePanel = nullptr;
    Engine::UI::Image* safePanelImage = nullptr;  // shows the safe area while debugging

    void Adjust();

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Rect _appliedSafeArea;
    int _appliedWidth = -1, _appliedHeight = -1;
};

}  // namespace Game
