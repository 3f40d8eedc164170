/*
 * Shows or hides an object through its canvas group, switching alpha, interaction and raycasts
 * together while the object itself stays active.
 */
#include "game/ui/on_off/ui_on_off_object.h"

#include "platform/ui/canvas_group.h"

namespace Game {

Engine::UI::CanvasGroup& UIOnOffObject::Group() {
    if (auto* group = GetComponent<Engine::UI::CanvasGroup>()) return *group;
    // Added on first use, so an object needs no group set up beforehand.
    return gameObject().AddComponent<Engine::UI::CanvasGroup>();
}

void UIOnOffObject::Open() {
    auto& group = Group();
    group.alpha = 1.f;
    group.interactable = true;
    group.blocksRaycasts = true;
    _isShown = true;
}

void UIOnOffObject::Close() {
    auto& group = Group();
    group.alpha = 0.f;
    group.interactable = false;
    group.blocksRaycasts = false;
    _isShown = false;
}

}  // namespace Game
