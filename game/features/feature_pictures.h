#pragma once

#include <string>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/render/renderer.h"

namespace Engine {
class SpriteRenderer;
}

// The small pieces the level features' builders make their looks from.
namespace Game::Features {

// An empty child object at a local position.
Engine::Transform& FeatureChild(Engine::GameObject& parent, const std::string& name,
                                Engine::Vector3 at = {});
// A child showing a picture of the given size, drawn at the given order.
Engine::SpriteRenderer& FeaturePicture(Engine::GameObject& parent, const std::string& name,
                                       Engine::Vector3 at, Engine::Vector2 size,
                                       Engine::TextureId texture, int order);

}  // namespace Game::Features
