/*
 * Builds UI trees in code. A placement is copied onto a new child's rect by Node, and Image and
 * Label go through Node before adding and filling their own component, so a change there reaches
 * both.
 */
#include "scenes/ui/ui_builders.h"

namespace Scenes::UIBuild {

using namespace Engine;

Placement Stretch(float left, float bottom, float right, float top) {
    Placement p;
    p.anchorMin = {0.f, 0.f};
    p.anchorMax = {1.f, 1.f};
    // With the pivot at its default centre, the position shifts by half the difference of opposite
    // margins, and the negative size takes their sum off the parent's. Stretch(10, 0, 30, 0) gives
    // x -10 and width -40, so in a parent 200 wide the rect runs from 10 to 170.
    p.position = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    p.size = {-(left + right), -(bottom + top)};
    return p;
}

GameObject& Canvas(Runtime& runtime, const std::string& name, int sortingOrder) {
    GameObject& root = runtime.CreateObject(name);
    auto& canvas = root.AddComponent<UI::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.referenceResolution = {1080.f, 1920.f};
    canvas.matchWidthOrHeight = 0.5f;  // portrait phones from tall to wide fit alike
    return root;
}

UI::RectTransform& Node(GameObject& parent, const std::string& name, const Placement& placement) {
    UI::RectTransform& rect = UI::CreateUIObject(parent.runtime(), name, &parent);
    rect.anchorMin = placement.anchorMin;
    rect.anchorMax = placement.anchorMax;
    rect.pivot = placement.pivot;
    rect.anchoredPosition = placement.position;
    rect.sizeDelta = placement.size;
    return rect;
}

UI::Image& Image(GameObject& parent, const std::string& name, const Placement& placement,
                 Color color, TextureId texture) {
    auto& image = Node(parent, name, placement).gameObject().AddComponent<UI::Image>();
    image.color = color;
    image.texture = texture;
    return image;
}

UI::Text& Label(GameObject& parent, const std::string& name, const Placement& placement,
                const std::string& text, float fontSize, Color color, bool bold,
                UI::TextAnchor alignment) {
    auto& label = Node(parent, name, placement).gameObject().AddComponent<UI::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    label.alignment = alignment;
    // Text takes no pointer hits, so a label laid over a button does not intercept its press.
    label.raycastTarget = false;
    return label;
}

}  // namespace Scenes::UIBuild
