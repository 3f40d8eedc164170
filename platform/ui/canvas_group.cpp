#include "platform/ui/canvas_group.h"

#include "platform/ui/rect_transform.h"

namespace Engine::UI {

CanvasGroup::Effect CanvasGroup::Apply(Effect above) const {
    if (ignoreParentGroups) return {alpha, interactable, blocksRaycasts};
    return {above.alpha * alpha, above.interactable && interactable,
            above.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::Combined(const GameObject& object) {
    // Alpha multiplies and the flags combine with "and", so walking upwards gives the same
    // result as walking down; a group that ignores its parents ends the walk.
    Effect effect;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        effect.alpha *= group->alpha;
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        if (group->ignoreParentGroups) break;
    }
    return effect;
}

void CanvasGroup::Awake() {
    if (auto* rt = GetComponent<RectTransform>()) rt->InvalidateParts();
}

void CanvasGroup::OnDestroy() {
    if (auto* rt = GetComponent<RectTransform>()) rt->InvalidateParts();
}

}  // namespace Engine::UI
