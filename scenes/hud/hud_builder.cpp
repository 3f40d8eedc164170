/*
 * Builds the in-game HUD and registers the template for level-bar pieces. BuildInGameHud makes one
 * canvas with a safe panel inside it, has the top, button and wheel builders fill that panel, and
 * lets them store their texts and images on the shared InGameCanvas component. Then it looks six
 * of the finished parts up by name and tags them to give way to pop-ups and settings, so the
 * tagging has to follow the building. The settings panel and the celebration come last and get the
 * runtime instead of this canvas.
 */
#include "scenes/hud/hud_builder.h"

#include <string>
#include <vector>

#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "game/ui/hud/adjust_canvas.h"
#include "game/ui/hud/in_game_canvas.h"
#include "game/ui/hud/level_bar_piece.h"
#include "game/ui/on_off/ui_on_off_controller.h"
#include "game/ui/on_off/ui_on_off_object.h"
#include "platform/engine/log.h"
#include "scenes/art/pictures.h"
#include "scenes/hud/hud_buttons.h"
#include "scenes/hud/hud_celebration.h"
#include "scenes/hud/hud_top.h"
#include "scenes/hud/settings_panel.h"
#include "scenes/hud/spin_the_wheel_button.h"
#include "scenes/ui/ui_builders.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;

namespace {

// The parts of the HUD that make way for a pop-up and for the settings: all of it, the level,
// money and diamonds at the top, the bars below them and the buttons at the foot, so a pop-up
// or the panel stands alone over the play area.
void TagHidden(GameObject& safe, const char* name, std::vector<Game::UIOnOffKeys> keys) {
    // The lookup goes by name, so a part renamed in its builder is no longer hidden under pop-ups;
    // the log line is the only sign, and the rest of the HUD is still built.
    Transform* part = safe.transform().Find(name);
    if (!part) {
        Log::Error(std::string("The HUD has no part named ") + name + " to hide under pop-ups.");
        return;
    }
    part->gameObject().AddComponent<Game::UIOnOffObject>().selectedKeys = std::move(keys);
}

}  // namespace

void RegisterHudTemplates(Resources& resources) {
    resources.RegisterTemplate(kLevelBarPieceTemplate, [](GameObject& root) {
        auto& rect = root.AddComponent<UI::RectTransform>();
        // Both anchors at one point give the piece its own size of 50 by 26 instead of a size that
        // follows its parent.
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.sizeDelta = {50.f, 26.f};
        auto& image = root.AddComponent<UI::Image>();
        image.texture = Pictures::RoundedBar(root.runtime());
        image.type = UI::ImageType::Sliced;
        image.border = {Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder,
                        Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder};
        image.pixelsPerUnitMultiplier = 2.4f;
        image.raycastTarget = false;
        auto& piece = root.AddComponent<Game::LevelBarPiece>();
        piece.image = &image;
        piece.rectTransform = &rect;
    });
}

void BuildInGameHud(Runtime& rt) {
    GameObject& root = B::Canvas(rt, "InGameCanvas", 10);
    auto& canvas = root.AddComponent<Game::InGameCanvas>();
    // Wired by address, so the canvas gets a source to read from and not a copy of the amounts at
    // build time.
    canvas.levelMoney = &Game::MoneySystem::LevelCurrentMoney;
    canvas.diamonds = &Game::DiamondSystem::Current;
    auto& safe = B::Node(root, "SafePanel", B::Stretch());
    auto& adjust = root.AddComponent<Game::AdjustCanvas>();
    adjust.canvas = root.GetComponent<UI::Canvas>();
    adjust.safePanel = &safe;

    BuildHudTop(safe.gameObject(), canvas);
    BuildHudButtons(safe.gameObject(), canvas);
    BuildSpinTheWheelButton(rt, safe.gameObject());
    using Game::UIOnOffKeys;
    // These names must match the ones given in BuildHudTop and BuildHudButtons. "Buttons" is the
    // row that holds everything at the foot, so one tag covers the buttons, the offer and the
    // jelly count.
    for (const char* part : {"LevelBadge", "Money", "Diamonds", "ColorBar", "LevelBar", "Buttons"})
        TagHidden(safe.gameObject(), part, {UIOnOffKeys::PopUp, UIOnOffKeys::Settings});
    root.AddComponent<Game::UIOnOffController>();
    BuildSettingsPanel(rt);
    BuildLevelCompleteCelebration(rt);
}

}  // namespace Scenes
