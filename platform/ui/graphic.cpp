/*
 * Calls InvalidateParts on the object's RectTransform, if it has one, when a graphic awakes or is
 * destroyed.
 */
#include "platform/ui/graphic.h"

namespace Engine::UI {

void Graphic::Awake() {
    if (auto* rt = rectTransform()) rt->InvalidateParts();
}

void Graphic::OnDestroy() {
    if (auto* rt = rectTransform()) rt->InvalidateParts();
}

}  // namespace Engine::UI
