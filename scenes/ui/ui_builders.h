/*
 * Declares the calls that compose a UI tree from the root down, with a Placement saying where each
 * child sits in its parent.
 */
#pragma once

#include <string>

#include "platform/render/renderer.h"
#include "platform/ui/ui.h"

// Small helpers for composing UI trees by code.
namespace Scenes::UIBuild {

// Where the two anchors differ on an axis, size is added to the span between them, so a negative
// value insets the rect.
struct Placement {
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 position;  // anchored position, canvas units
    Engine::Vector2 size{100.f, 100.f};
    Engine::Vector2 pivot{0.5f, 0.5f};
};

// A placement that fills the parent, inset by the margins.
Placement Stretch(float left = 0.f, float bottom = 0.f, float right = 0.f, float top = 0.f);

// Returns the root object rather than the canvas component, ready to pass as the parent below.
Engine::GameObject& Canvas(Engine::Runtime& runtime, const std::string& name, int sortingOrder);
// To nest under the returned rect, pass its gameObject() as the parent.
Engine::UI::RectTransform& Node(Engine::GameObject& parent, const std::string& name,
                                const Placement& placement);
Engine::UI::Image& Image(Engine::GameObject& parent, const std::string& name,
                         const Placement& placement, Engine::Color color,
                         Engine::TextureId texture = Engine::kNoTexture);
Engine::UI::Text& Label(Engine::GameObject& parent, const std::string& name,
                        const Placement& placement, const std::string& text, float fontSize,
                        Engine::Color color, bool bold = false,
                        Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter);

}  // namespace Scenes::UIBuild
