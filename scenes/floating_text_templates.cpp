/*
 * Builds the sale and merge texts as object trees and registers their builder functions under the
 * template names of the header. A builder receives an empty root, adds the text's component first
 * and then hangs named children below it, using the shared helpers for texts, pictures, pills and
 * diamond icons. The earning, information and merge builders set no fields on their component, so
 * the child names form the contract with it; the banner builder also stores pointers to the parts
 * that change. Positions are local to the parent, and the sorting orders decide what covers what.
 */
#include "scenes/floating_text_templates.h"

#include <cmath>
#include <string>

#include "game/art/sell_art.h"
#include "game/ui/floating_texts/bonus_or_critical_text.h"
#include "game/ui/floating_texts/earning_text.h"
#include "game/ui/floating_texts/information_text.h"
#include "game/ui/floating_texts/merge_text.h"
#include "platform/engine/runtime.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace Scenes {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Floating texts draw above the jellies, the banner above the texts.
constexpr int kTextOrder = 110;
// Texts use up to kTextOrder + 2 = 112 and the banner starts at 120, so raising the offsets of the
// texts by eight or more would mix the two.
constexpr int kBannerOrder = 120;
// Pixels painted per world unit of a pill.
constexpr float kPillPixelsPerUnit = 80.f;

constexpr Color kInk = Color::FromBytes(52, 18, 74, 235);    // outlines of light texts
constexpr Color kPlate = Color::FromBytes(58, 24, 88, 240);  // the banner's inner plate

// The position is local, so moving a holder or pivot moves everything placed under it.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 at = {}) {
    auto& child = parent.runtime().CreateObject(name, &parent);
    child.transform().localPosition = at;
    return child;
}

// Outline and shadow grow with the font size, which keeps the look the same at every size: a text
// of 0.85 gets an outline of 0.068. The string stays unset; a caller with a fixed line assigns it
// to the result.
Engine::TextRenderer& Text(
    GameObject& parent, const std::string& name, Vector3 at, float size, int order,
    Engine::TextRenderer::Alignment alignment = Engine::TextRenderer::Alignment::Center) {
    auto& text = Child(parent, name, at).AddComponent<Engine::TextRenderer>();
    text.fontSize = size;
    text.bold = true;
    text.alignment = alignment;
    text.outlineWidth = size * 0.08f;
    text.outlineColor = kInk;
    text.shadowOffset = {0.f, -size * 0.09f};
    text.sortingOrder = order;
    return text;
}

Engine::SpriteRenderer& Picture(GameObject& parent, const std::string& name, Vector3 at,
                                Vector2 size, Engine::TextureId texture, Color color, int order) {
    auto& sprite = Child(parent, name, at).AddComponent<Engine::SpriteRenderer>();
    sprite.texture = texture;
    sprite.size = size;
    sprite.color = color;
    sprite.sortingOrder = order;
    return sprite;
}

Engine::SpriteRenderer& Pill(GameObject& parent, const std::string& name, Vector3 at, Vector2 size,
                             Color color, int order) {
    // The texture is painted at the pill's own proportions, so its round ends are not stretched.
    // Rounding matters: a height of 1.02 gives 81.6 and so 82 pixels, where a plain cast would
    // give 81.
    const Engine::TextureId texture =
        Game::Art::Pill(parent.runtime(), int(std::lround(size.x * kPillPixelsPerUnit)),
                        int(std::lround(size.y * kPillPixelsPerUnit)));
    return Picture(parent, name, at, size, texture, color, order);
}

Engine::SpriteRenderer& Diamond(GameObject& parent, Vector3 at, float size, int order) {
    return Picture(parent, "DiamondIcon", at, {size, size},
                   Game::Art::DiamondIcon(parent.runtime()), Color::White(), order);
}

void BuildEarningText(GameObject& root) {
    root.AddComponent<Kelvra::Helpers::EarningText>();
    GameObject& pivot = Child(root, "Pivot");
    Text(pivot, "MoneyText", {0.f, 0.4f, 0.f}, 0.85f, kTextOrder + 2);
    GameObject& diamonds = Child(pivot, "DiamondHolder", {0.f, -0.42f, 0.f});
    // The icon's right edge is at -0.28 + 0.31 = 0.03 and the text starts at 0.06. Left alignment
    // makes a longer amount grow away from the icon.
    Diamond(diamonds, {-0.28f, 0.f, 0.f}, 0.62f, kTextOrder + 1);
    Text(diamonds, "DiamondText", {0.06f, 0.f, 0.f}, 0.7f, kTextOrder + 2,
         Engine::TextRenderer::Alignment::Left);
}

void BuildInformationText(GameObject& root) {
    root.AddComponent<Kelvra::Helpers::InformationText>();
    GameObject& pivot = Child(root, "Pivot");
    Text(pivot, "Text", {}, 0.9f, kTextOrder + 2);
}

void BuildMergeText(GameObject& root) {
    root.AddComponent<Kelvra::Helpers::MergeText>();
    GameObject& pivot = Child(root, "Pivot");
    Text(pivot, "Text", {}, 0.5f, kTextOrder + 2);
}

void BuildBonusOrCriticalText(GameObject& root) {
    // Added before the pills, because they take their first colours from this component.
    auto& banner = root.AddComponent<Kelvra::Helpers::BonusOrCriticalText>();
    banner.backgroundOutline =
        &Pill(root, "BackgroundOutline", {}, {6.6f, 1.3f}, banner.criticalSellColor, kBannerOrder);
    // Smaller than the outline by 0.3 and 0.28 and one order above it, so a rim of about 0.15
    // stays visible all round.
    Pill(root, "Plate", {}, {6.3f, 1.02f}, kPlate, kBannerOrder + 1);
    const std::string bonusLine = "Bonus Diamond!";

    // The three holders are alternative faces over the same background: money, diamond, or both.
    GameObject& money = Child(root, "MoneyHolder");
    banner.moneyHolder = &money;
    banner.moneyText = &Text(money, "MoneyText", {}, 0.52f, kBannerOrder + 3);

    GameObject& diamond = Child(root, "DiamondHolder");
    banner.diamondHolder = &diamond;
    // Ends at -2.45 + 0.425 = -2.025, just left of the line that starts at -1.9.
    Diamond(diamond, {-2.45f, 0.f, 0.f}, 0.85f, kBannerOrder + 2);
    Text(diamond, "Text", {-1.9f, 0.f, 0.f}, 0.52f, kBannerOrder + 3,
         Engine::TextRenderer::Alignment::Left)
        .text = bonusLine;

    // Both: the income line on the banner and a smaller diamond plate hanging below it.
    GameObject& both = Child(root, "BothHolder");
    banner.bothHolder = &both;
    banner.bothMoneyText = &Text(both, "BothMoneyText", {}, 0.52f, kBannerOrder + 3);
    // The lower outline's top is at -1.05 + 0.475 = -0.575. It overlaps the main outline, which
    // ends at -0.65, but stays clear of the main plate, which ends at -0.51, so the two can share
    // their sorting orders.
    GameObject& lower = Child(both, "DiamondPlate", {0.f, -1.05f, 0.f});
    Pill(lower, "Outline", {}, {5.2f, 0.95f}, banner.bothColor, kBannerOrder);
    Pill(lower, "Plate", {}, {4.95f, 0.72f}, kPlate, kBannerOrder + 1);
    Diamond(lower, {-2.f, 0.f, 0.f}, 0.62f, kBannerOrder + 2);
    Text(lower, "Text", {-1.57f, 0.f, 0.f}, 0.42f, kBannerOrder + 3,
         Engine::TextRenderer::Alignment::Left)
        .text = bonusLine;

    // No face shows in a fresh copy; the component has to switch on the one it needs. The
    // background stays active.
    for (GameObject* face : {&money, &diamond, &both}) face->SetActive(false);
}

}  // namespace

// Stores the function pointers under their names; no object is built by this call itself.
void RegisterFloatingTextTemplates(Engine::Resources& resources) {
    resources.RegisterTemplate(kEarningTextTemplate, &BuildEarningText);
    resources.RegisterTemplate(kInformationTextTemplate, &BuildInformationText);
    resources.RegisterTemplate(kBonusOrCriticalTextTemplate, &BuildBonusOrCriticalText);
    resources.RegisterTemplate(kMergeTextTemplate, &BuildMergeText);
}

}  // namespace Scenes
