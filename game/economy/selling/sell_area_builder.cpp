/*
 * Assembles the sell area's object tree from the settings at run time. BuildSellArea creates the
 * root, adds the manager and hands it the tuning, then adds the circle and the anchors and leaves
 * the tip to BuildTip. Picture and Text both go through Child and then attach a renderer to the
 * new object. The manager and the tip keep plain pointers to these children, so the children have
 * to live as long as they do.
 */
#include "game/economy/selling/sell_area_builder.h"

#include <cmath>
#include <string>

#include "game/art/sell_art.h"
#include "game/economy/selling/sell_area_tip.h"
#include "platform/engine/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

constexpr float kCircleReach = 1.08f;  // the ring's rim sits just outside the counting radius
constexpr float kPillPixelsPerUnit = 80.f;
constexpr Color kTipPlate = Color::FromBytes(58, 24, 88, 235);
constexpr Color kTipInk = Color::FromBytes(40, 12, 60, 230);

Engine::Transform& Child(GameObject& parent, const std::string& name, Vector3 at = {}) {
    auto& child = parent.runtime().CreateObject(name, &parent);
    // A local position, so the parent's movement and scale carry the child along.
    child.transform().localPosition = at;
    return child.transform();
}

Engine::SpriteRenderer& Picture(GameObject& parent, const std::string& name, Vector3 at,
                                Engine::Vector2 size, Engine::TextureId texture, Color color,
                                int order) {
    auto& sprite = Child(parent, name, at).gameObject().AddComponent<Engine::SpriteRenderer>();
    sprite.texture = texture;
    sprite.size = size;
    sprite.color = color;
    sprite.sortingOrder = order;
    return sprite;
}

Engine::TextRenderer& Text(
    GameObject& parent, const std::string& name, Vector3 at, float size, Color color, int order,
    Engine::TextRenderer::Alignment alignment = Engine::TextRenderer::Alignment::Center) {
    auto& text = Child(parent, name, at).gameObject().AddComponent<Engine::TextRenderer>();
    text.fontSize = size;
    text.color = color;
    text.alignment = alignment;
    // The outline follows the font size: a size of 0.62 gets a width of about 0.05.
    text.outlineWidth = size * 0.08f;
    text.outlineColor = kTipInk;
    text.sortingOrder = order;
    return text;
}

void BuildTip(GameObject& sellArea, const SellAreaSettings& settings) {
    Engine::Transform& tipObject = Child(sellArea, "SellAreaTip", settings.tipPoint);
    auto& tip = tipObject.gameObject().AddComponent<SellAreaTip>();
    GameObject& holder = Child(tipObject.gameObject(), "Holder").gameObject();
    tip.holder = &holder.transform();
    // The tip is layered from this base: the plate at the order itself, the diamond icon one above
    // and the texts two above. A tipOrder of 10 gives 10, 11 and 12.
    const int order = settings.tipOrder;
    const Engine::Vector2 plate{2.9f, 1.5f};
    // The texture gets the plate's own proportions, so it is not stretched: 2.9 by 1.5 units at 80
    // pixels each make 232 by 120. Rounding keeps a product just under a whole number from losing
    // a pixel.
    Picture(holder, "Plate", {}, plate,
            Art::Pill(sellArea.runtime(), int(std::lround(plate.x * kPillPixelsPerUnit)),
                      int(std::lround(plate.y * kPillPixelsPerUnit))),
            kTipPlate, order);
    tip.moneyCountText = &Text(holder, "MoneyCountText", {0.f, 0.3f, 0.f}, 0.62f,
                               settings.normalMoneyColor, order + 2);
    // The icon and its count share this parent, so the diamond row can be switched on or off as
    // one.
    GameObject& diamonds = Child(holder, "DiamondHolder", {0.f, -0.34f, 0.f}).gameObject();
    tip.diamondHolder = &diamonds;
    Picture(diamonds, "DiamondIcon", {-0.22f, 0.f, 0.f}, {0.5f, 0.5f},
            Art::DiamondIcon(sellArea.runtime()), Color::White(), order + 1);
    tip.diamondCountText =
        &Text(diamonds, "DiamondCountText", {0.06f, 0.f, 0.f}, 0.5f, settings.normalDiamondColor,
              order + 2, Engine::TextRenderer::Alignment::Left);
    // The holder is what gets hidden; the object that carries SellAreaTip stays active.
    holder.SetActive(false);
}

}  // namespace

SellAreaManager& BuildSellArea(Engine::Runtime& runtime, AreaExpandingManager& area,
                               const SellAreaSettings& settings) {
    // Without a pivot the sell area is still built, under the area's own object, so there is a
    // manager to return.
    GameObject* parent = area.scalePivot ? &area.scalePivot->gameObject() : &area.gameObject();
    if (!area.scalePivot)
        Engine::Log::Error("The play area has no scale pivot: the sell area will not grow with it");
    Engine::Transform& root = Child(*parent, "SellArea", settings.position);
    GameObject& object = root.gameObject();
    auto& manager = object.AddComponent<SellAreaManager>();
    // The tuning and the anchors arrive after AddComponent, so nothing the manager does while it
    // is being added may rely on them.
    manager.sellAreaRadius = settings.sellAreaRadius;
    manager.minAgentCount = settings.minAgentCount;
    manager.normalMoneyColor = settings.normalMoneyColor;
    manager.criticalMoneyColor = settings.criticalMoneyColor;
    manager.normalDiamondColor = settings.normalDiamondColor;
    manager.bonusDiamondColor = settings.bonusDiamondColor;

    // A radius of 2 gives a picture 4.32 wide, which puts its edge at 2.16.
    const float diameter = settings.sellAreaRadius * 2.f * kCircleReach;
    Picture(object, "SellCircle", {}, {diameter, diameter}, Art::SellCircle(runtime),
            Color::White(), settings.circleOrder);

    manager.textPoint = &Child(object, "TextPoint", settings.textPoint);
    manager.bonusAndCriticalTextPoint =
        &Child(object, "BonusAndCriticalTextPoint", settings.bonusAndCriticalTextPoint);
    // ShowBanner reads only the height of the two end points, so their sideways position has no
    // effect there.
    manager.bonusOrCriticalEndPoint =
        &Child(object, "BonusOrCriticalEndPoint", settings.bonusOrCriticalEndPoint);
    manager.bonusAndCriticalEndPoint =
        &Child(object, "BonusAndCriticalEndPoint", settings.bonusAndCriticalEndPoint);
    BuildTip(object, settings);
    return manager;
}

}  // namespace Game
