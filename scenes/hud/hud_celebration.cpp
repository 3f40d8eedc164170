/*
 * Builds the level-complete celebration: a canvas above the HUD with the level-end panel, and
 * confetti systems that live in the world and not on the canvas. BuildLevelCompleteCelebration
 * puts the controlling component on the canvas root, then BuildPanel makes the panel and
 * BuildConfetti makes the bursts, and both are handed to that component as plain pointers. The
 * panel starts switched off while the root stays active, so the component can bring the panel up
 * later. Nothing here plays the confetti or writes the level's result.
 */
#include "scenes/hud/hud_celebration.h"

#include "game/art/art_textures.h"
#include "game/art/jelly_look.h"
#include "game/ui/hud/adjust_canvas.h"
#include "game/ui/hud/level_complete_celebration.h"
#include "game/ui/hud/win_lose_panel.h"
#include "platform/render/particle_system.h"
#include "platform/render/procedural.h"
#include "platform/render/texture_library.h"
#include "scenes/art/palette.h"
#include "scenes/art/pictures.h"
#include "scenes/ui/ui_builders.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;

namespace {

// Above the HUD and its pop-ups, below the video notice and the video itself.
constexpr int kSortingOrder = 500;
// Light enough for the confetti in the world below to shine through.
constexpr Color kDim = Color::FromBytes(30, 10, 60, 80);
constexpr Color kRibbon = Color::FromBytes(236, 72, 140);
constexpr Color kRibbonText = Color::FromBytes(110, 10, 60, 220);
constexpr Color kTextShadow = Color::FromBytes(40, 10, 70, 200);

// One burst is made for each entry, so adding a colour adds another 40 pieces; the six here make
// 240.
const Color kConfettiColours[] = {
    Color::FromBytes(255, 90, 150),  Color::FromBytes(255, 214, 64),
    Color::FromBytes(90, 200, 255),  Color::FromBytes(120, 220, 100),
    Color::FromBytes(190, 120, 255), Color::FromBytes(255, 140, 60),
};

// A bold white label whose shadow colour the caller picks, so the same style works on the ribbon
// and on the dimmed background.
UI::Text& Shadowed(GameObject& parent, const std::string& name, const B::Placement& placement,
                   const std::string& text, float size, Color shadow) {
    auto& label = B::Label(parent, name, placement, text, size, Color::White(), true);
    label.shadowColor = shadow;
    label.shadowOffset = {4.f, -5.f};
    return label;
}

void BuildConfetti(Runtime& rt, Game::LevelCompleteCelebration& celebration) {
    // One white picture serves every burst; being white, it leaves the hue to the start and end
    // colours set below.
    TextureId piece = TextureLibrary::Of(rt).Texture(
        "confetti", [] { return ProceduralArt::RoundedRect(24, 16, 4.f, Color::White()); });
    // Made without a parent, so the confetti belongs to the world and does not follow the canvas
    // or its safe panel.
    auto& holder = rt.CreateObject("Confetti");
    for (size_t i = 0; i < std::size(kConfettiColours); ++i) {
        auto& object = rt.CreateObject("Burst" + std::to_string(i), &holder);
        auto& particles = object.AddComponent<ParticleSystem>();
        particles.main.count = 40;
        particles.main.duration = 2.2f;
        particles.main.speedMin = 4.f;
        particles.main.speedMax = 10.f;
        particles.main.sizeStart = 0.5f;
        particles.main.sizeEnd = 0.3f;
        particles.main.gravity = -7.f;
        particles.main.colorStart = kConfettiColours[i];
        Color fadeOut = kConfettiColours[i];
        // Alpha falls from full to 0.35 over the 2.2 seconds, while the size shrinks from 0.5 to
        // 0.3.
        fadeOut.a = 0.35f;  // still bright when the piece vanishes
        particles.main.colorEnd = fadeOut;
        particles.main.texture = piece;
        particles.main.sortingOrder = 400;  // over the jellies and the tray
        // The systems are only registered here, in the order of the colour table; the list holds
        // pointers, so the burst objects must not be destroyed while the celebration uses them.
        celebration.confetti.push_back(&particles);
    }
}

// Makes the panel from back to front, since later children are drawn over earlier ones: the dim
// layer, the jelly, the ribbon with its title, then the info line.
Game::WinLosePanel& BuildPanel(GameObject& safe) {
    Runtime& rt = safe.runtime();
    auto& panelRect = B::Node(safe, "LevelCompletePanel", B::Stretch());
    GameObject& panelObject = panelRect.gameObject();
    auto& panel = panelObject.AddComponent<Game::WinLosePanel>();

    // The dim layer reaches past the safe area to the screen's edges and takes every touch.
    auto& dim =
        B::Image(panelObject, "Background", B::Stretch(-400.f, -400.f, -400.f, -400.f), kDim);
    // The one part of the panel that takes touches. Without it, a press during the celebration
    // could reach the HUD below.
    dim.raycastTarget = true;
    panel.background = &dim;

    // The jellies of the first levels cheer in turn.
    using Game::Art::JellyDecoration;
    const Game::Art::JellyLook looks[] = {
        {Color::FromBytes(255, 105, 170), JellyDecoration::Crown},
        {Color::FromBytes(80, 200, 160), JellyDecoration::Star},
        {Color::FromBytes(255, 190, 60), JellyDecoration::Heart},
    };
    for (const auto& look : looks) panel.emojis.push_back(Game::Art::JellyIcon(rt, look));
    B::Placement emojiPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 60.f}, {340.f, 340.f}};
    // Made without a picture of its own; the pictures to show are the ones collected in
    // panel.emojis above.
    auto& emoji = B::Image(panelObject, "Emoji", emojiPlace, Color::White());
    emoji.raycastTarget = false;
    panel.emojiImage = &emoji;
    panel.emojiRect = emoji.rectTransform();

    // The banner: the completed level on a gold ribbon over the jelly.
    B::Placement ribbonPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 380.f}, {960.f, 190.f}};
    auto& ribbon = B::Image(panelObject, "Ribbon", ribbonPlace, kRibbon, Pictures::RoundedBar(rt));
    ribbon.type = UI::ImageType::Sliced;
    ribbon.border = {Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder,
                     Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder};
    ribbon.pixelsPerUnitMultiplier = 0.6f;
    ribbon.raycastTarget = false;
    panel.titleText = &Shadowed(ribbon.gameObject(), "Title", B::Stretch(20.f, 0.f, 20.f, 0.f),
                                "Level 1 complete!", 82.f, kRibbonText);
    // The ribbon's rectangle and not the text's: the title is a child of the ribbon, so moving or
    // scaling this one takes both along.
    panel.titleRect = ribbon.rectTransform();

    B::Placement infoPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -200.f}, {960.f, 90.f}};
    panel.infoText = &Shadowed(panelObject, "Info", infoPlace, "", 56.f, kTextShadow);
    // The info line has no plate behind it, so here the text's own rectangle is used.
    panel.infoRect = panel.infoText->rectTransform();

    // Switched off last, after every pointer is set, so whoever switches the panel on finds it
    // complete.
    panelObject.SetActive(false);
    return panel;
}

}  // namespace

void BuildLevelCompleteCelebration(Runtime& rt) {
    GameObject& root = B::Canvas(rt, "LevelCompleteCanvas", kSortingOrder);
    auto& safe = B::Node(root, "SafePanel", B::Stretch());
    auto& adjust = root.AddComponent<Game::AdjustCanvas>();
    adjust.canvas = root.GetComponent<UI::Canvas>();
    // The adjuster sits on the root but works on the safe panel, so the parts below must be
    // children of that panel to follow it.
    adjust.safePanel = &safe;

    auto& celebration = root.AddComponent<Game::LevelCompleteCelebration>();
    celebration.panel = &BuildPanel(safe.gameObject());
    BuildConfetti(rt, celebration);
}

}  // namespace Scenes
