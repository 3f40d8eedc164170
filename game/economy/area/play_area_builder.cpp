/*
 * Assembles the play area's object tree from the settings and gives the manager on the root
 * pointers to its parts. The walls hang from the root, while the tray and the markers hang from
 * the pivot, so scaling the pivot carries the picture and the markers along without stretching the
 * walls.
 */
#include "game/economy/area/play_area_builder.h"

#include "game/art/art_textures.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace Game {

namespace {

// The position is local to the parent, so a marker made under the pivot is placed relative to the
// pivot, not to the scene.
Engine::Transform& Child(Engine::Runtime& runtime, Engine::GameObject& parent,
                         const std::string& name, Engine::Vector3 at = {}) {
    auto& object = runtime.CreateObject(name, &parent);
    object.transform().localPosition = at;
    return object.transform();
}

Engine::Transform& Wall(Engine::Runtime& runtime, Engine::GameObject& parent,
                        const std::string& name) {
    // Every wall starts at the root's origin with an unsized collider, so it encloses nothing
    // until the manager has laid it out.
    Engine::Transform& wall = Child(runtime, parent, name);
    wall.gameObject().AddComponent<Engine::BoxCollider>();  // sized by the manager
    return wall;
}

}  // namespace

AreaExpandingManager& BuildPlayArea(Engine::Runtime& runtime, const PlayAreaSettings& settings) {
    auto& root = runtime.CreateObject("PlayArea");
    auto& area = root.AddComponent<AreaExpandingManager>();
    area.playAreaBounds = settings.playAreaBounds;
    area.spawnAreaBounds = settings.spawnAreaBounds;
    area.colliderThickness = settings.colliderThickness;
    area.topCollider = &Wall(runtime, root, "TopCollider");
    area.bottomCollider = &Wall(runtime, root, "BottomCollider");
    area.leftCollider = &Wall(runtime, root, "LeftCollider");
    area.rightCollider = &Wall(runtime, root, "RightCollider");

    // The pivot stays at the root's origin; scaling it therefore also moves the tray's centre and
    // the markers away from that origin in proportion.
    Engine::Transform& pivot = Child(runtime, root, "ScalePivot");
    area.scalePivot = &pivot;
    Engine::Transform& tray =
        Child(runtime, pivot.gameObject(), "Tray",
              {settings.playAreaBounds.center.x, settings.playAreaBounds.center.y, 0.f});
    auto& sprite = tray.gameObject().AddComponent<Engine::SpriteRenderer>();
    sprite.texture = Art::PlayAreaTray(runtime);
    // Extents are half sizes, and the margin is added on both sides: the default box gives 4.8 * 2
    // + 0.5 * 2 = 10.6 wide and 6 * 2 + 0.5 * 2 = 13 high.
    sprite.size = {settings.playAreaBounds.extents.x * 2.f + settings.trayMargin * 2.f,
                   settings.playAreaBounds.extents.y * 2.f + settings.trayMargin * 2.f};
    sprite.sortingOrder = settings.trayOrder;

    area.agentGroupsActivatePoint = &Child(runtime, pivot.gameObject(), "AgentGroupsActivatePoint",
                                           settings.agentGroupsActivatePoint);
    area.particleLeftPoint =
        &Child(runtime, pivot.gameObject(), "ParticleLeftPoint", settings.particleLeftPoint);
    area.particleRightPoint =
        &Child(runtime, pivot.gameObject(), "ParticleRightPoint", settings.particleRightPoint);
    return area;
}

}  // namespace Game
