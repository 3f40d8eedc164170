#pragma once

#include "platform/engine/object.h"

namespace Engine::UI {

// Fits the object's RectTransform to the display's safe area (notches, rounded corners, system
// bars), following changes of the display. Meant for a direct child of a canvas.
class SafeArea : public Component {
public:
    // Sets the anchors from the current safe area now.
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override;

private:
    Rect appliedArea_;
    int appliedWidth_ = 0, appliedHeight_ = 0;
};

}  // namespace Engine::UI
