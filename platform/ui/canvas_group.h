#pragma once

#include "platform/engine/object.h"

namespace Engine::UI {

// Settings shared by a subtree: alpha multiplies every graphic below, interactable gates the
// controls below (sliders), blocksRaycasts false lets pointers pass through the subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of the groups on an object and its ancestors.
    struct Effect {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Combined(const GameObject& object);
    // Folds this group into the effect of the groups above it.
    Effect Apply(Effect above) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Engine::UI
