/*
 * Makes the child objects of the features' looks. FeaturePicture builds on FeatureChild and adds a
 * sprite renderer with its texture, size and draw order. Both return a reference to what they
 * made, so a builder can go on to tint it or hang more under it.
 */
#include "game/features/feature_pictures.h"

#include "platform/engine/runtime.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Features {

Engine::Transform& FeatureChild(Engine::GameObject& parent, const std::string& name,
                                Engine::Vector3 at) {
    auto& child = parent.runtime().CreateObject(name, &parent);
    child.transform().localPosition = at;
    return child.transform();
}

Engine::SpriteRenderer& FeaturePicture(Engine::GameObject& parent, const std::string& name,
                                       Engine::Vector3 at, Engine::Vector2 size,
                                       Engine::TextureId texture, int order) {
    auto& sprite =
        FeatureChild(parent, name, at).gameObject().AddComponent<Engine::SpriteRenderer>();
    sprite.texture = texture;
    sprite.size = size;
    sprite.sortingOrder = order;
    return sprite;
}

}  // namespace Game::Features
