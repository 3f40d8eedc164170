/*
 * Builds the settings canvas: a dimmed panel with a title, two switches, three plain buttons and a
 * notice, plus the gear and close buttons that share one corner. The canvas is switched off first,
 * filled, wired to a SettingsUI component on its root, and switched on only at the end. Each
 * button builder returns a bundle of parts, from which the wiring takes the button, its rectangle
 * or its icon switch. Clicks go straight to SettingsUI methods, so this code holds the layout and
 * looks while the behaviour lives there. The order of creation also matters for drawing, since
 * later siblings lie over earlier ones.
 */
#include "scenes/hud/settings_panel.h"

#include <string>

#include "game/art/settings_art.h"
#include "game/ui/buttons/ui_button_extended.h"
#include "game/ui/buttons/ui_button_extended_icon.h"
#include "game/ui/buttons/ui_button_extended_text.h"
#include "game/ui/hud/adjust_canvas.h"
#include "game/ui/on_off/ui_on_off_controller.h"
#include "game/ui/on_off/ui_on_off_object.h"
#include "game/ui/settings/settings_ui.h"
#include "scenes/art/palette.h"
#include "scenes/art/pictures.h"
#include "scenes/ui/button_builders.h"
#include "scenes/ui/ui_builders.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;
namespace L = SettingsLayout;

namespace {

// The fourth byte is opacity: 200 of 255 leaves the game faintly visible behind the panel.
constexpr Color kDim = Color::FromBytes(24, 8, 48, 200);
constexpr Color kRibbon = Color::FromBytes(236, 72, 140);
constexpr Color kRibbonText = Color::FromBytes(110, 10, 60, 220);
constexpr Color kGear = Color::FromBytes(150, 84, 230);
constexpr Color kClose = Color::FromBytes(240, 76, 96);
constexpr Color kStatePill = Color::FromBytes(30, 10, 60, 70);
constexpr Color kLabelShadow = Color::FromBytes(40, 20, 60, 110);

UI::Image& RoundedPlate(GameObject& parent, const std::string& name, const B::Placement& place,
                        Color color, float multiplier) {
    auto& image = B::Image(parent, name, place, color, Pictures::RoundedBar(parent.runtime()));
    image.type = UI::ImageType::Sliced;
    const float b = Pictures::kRoundedBarBorder;
    image.border = {b, b, b, b};
    image.pixelsPerUnitMultiplier = multiplier;
    image.raycastTarget = false;
    return image;
}

// The face is what remains of a button's height once the outline is taken off at top and bottom
// and the raised depth once. Icons and labels are measured from it, so they follow if those
// constants change.
float FaceHeight(float buttonHeight) {
    return buttonHeight - 2.f * Game::UIButtonExtended::OUTLINE - Game::UIButtonExtended::DEEP;
}

// A white icon on a button's face: centred, or at the left end before the label.
UI::Image& FaceIcon(B::MenuButtonParts& parts, TextureId texture, bool left) {
    // The height is read from sizeDelta, which equals the real height only when the button is
    // placed at a point. Both callers do that; a stretched button would give the difference from
    // its parent instead.
    const float faceHeight = FaceHeight(parts.outlineRect.sizeDelta.y);
    // On a face 150 high, a left icon is 93 wide and starts 30 in, so it ends at 123; a centred
    // one is 105.
    const float size = faceHeight * (left ? 0.62f : 0.7f);
    B::Placement place{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {size, size}};
    if (left) {
        // Anchor and pivot both move to the left edge, so the position is the gap between the
        // face's edge and the icon's, whatever the icon's size.
        place.anchorMin = place.anchorMax = {0.f, 0.5f};
        place.pivot = {0.f, 0.5f};
        place.position = {faceHeight * 0.2f, 0.f};
    }
    auto& icon = B::Image(parts.frontRect.gameObject(), "Icon", place, Color::White(), texture);
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    return icon;
}

// One of the panel's wide buttons: the icon on the left, the label after it. A switch has an
// icon for each state; a plain button one icon.
B::MenuButtonParts PanelButton(GameObject& parent, const std::string& name, int row, Color colour,
                               const std::string& label, TextureId icon,
                               TextureId offIcon = kNoTexture) {
    // The second icon alone decides the kind of button. A switch passes both icons to MenuButton,
    // which makes them; a plain button gets its single icon from FaceIcon below.
    const bool isSwitch = offIcon != kNoTexture;
    B::MenuButtonOptions options;
    options.normalColor = colour;
    options.label = label;
    options.labelSize = 62.f;
    if (isSwitch) {
        options.onIcon = icon;
        options.offIcon = offIcon;
    }
    // Rows count downwards from 0, giving centres at 285, 80, -125, -330 and -535. With a height
    // of 175 and a spacing of 205, neighbours are 30 apart.
    const B::Placement place{{0.5f, 0.5f},
                             {0.5f, 0.5f},
                             {0.f, L::kFirstButtonY - L::kButtonSpacing * float(row)},
                             L::kButtonSize};
    auto parts = B::MenuButton(parent, name, place, options);
    if (!isSwitch) FaceIcon(parts, icon, true);
    if (parts.text && parts.text->buttonText) {
        UI::Text& text = *parts.text->buttonText;
        text.alignment = UI::TextAnchor::MiddleLeft;
        text.shadowColor = kLabelShadow;
        // The label starts just past the left icon: on a face 150 high that is 157.5, against an
        // icon ending at 123. Both scale with the face, so the gap holds if the button size
        // changes.
        text.rectTransform()->SetOffsetMin({FaceHeight(L::kButtonSize.y) * 1.05f, 6.f});
    }
    return parts;
}

// The on and off looks of a switch also say "ON" or "OFF" at the button's right end, so the
// state reads at a glance and not only from the colour.
void AddStateWords(B::MenuButtonParts& parts) {
    // Only a switch has all three parts, so a plain button passed here is left as it was.
    if (!parts.icon || !parts.onIcon || !parts.offIcon) return;
    GameObject& face = parts.frontRect.gameObject();
    // Builds one state's group over the whole face, holding that state's icon and its word, so
    // that a single object can be shown or hidden for both.
    auto state = [&](const char* name, UI::Image& icon, const char* word) -> GameObject& {
        auto& group = B::Node(face, name, B::Stretch());
        // Passing false keeps the icon's local placement. The group covers the same face, so the
        // icon stays where it was drawn.
        icon.gameObject().transform().SetParent(&group.gameObject().transform(), false);
        icon.gameObject().SetActive(true);  // the group shows and hides it now
        // The pivot is on the right edge, so the pill covers the strip from 22 to 172 units in
        // from the face's right end.
        const B::Placement pillPlace{
            {1.f, 0.5f}, {1.f, 0.5f}, {-22.f, 0.f}, {150.f, 84.f}, {1.f, 0.5f}};
        auto& pill = RoundedPlate(group.gameObject(), "StatePill", pillPlace, kStatePill, 1.2f);
        auto& text =
            B::Label(pill.gameObject(), "State", B::Stretch(), word, 46.f, Color::White(), true);
        text.raycastTarget = false;
        return group.gameObject();
    };
    GameObject& on = state("OnState", *parts.onIcon, "ON");
    GameObject& off = state("OffState", *parts.offIcon, "OFF");
    // The switch now toggles whole groups instead of bare icons. Both must be set before Init
    // below, which would otherwise apply the state to the old objects.
    parts.icon->onIcon = &on;
    parts.icon->offIcon = &off;
    // The label stops 190 units from the right, which leaves 18 between it and the state pill.
    if (parts.text && parts.text->buttonText)
        parts.text->buttonText->rectTransform()->SetOffsetMax({-190.f, -6.f});
    parts.icon->Init(true);
}

// A square button in the corner with an icon only.
B::MenuButtonParts CornerButton(GameObject& parent, const std::string& name, Color colour,
                                TextureId icon) {
    // No label is set, so the icon can sit in the middle of the face. The gear and the close
    // button both get this same position and size, and the one created later lies on top.
    B::MenuButtonOptions options;
    options.normalColor = colour;
    const B::Placement place{
        {0.f, 1.f}, {0.f, 1.f}, L::kGearPosition, {L::kGearSize, L::kGearSize}};
    auto parts = B::MenuButton(parent, name, place, options);
    FaceIcon(parts, icon, false);
    return parts;
}

}  // namespace

GameObject& BuildSettingsPanel(Runtime& rt) {
    GameObject& root = B::Canvas(rt, "SettingsCanvas", kSettingsSortingOrder);
    root.SetActive(false);  // every part is wired before any wakes
    auto& safe = B::Node(root, "SafePanel", B::Stretch());
    auto& adjust = root.AddComponent<Game::AdjustCanvas>();
    adjust.canvas = root.GetComponent<UI::Canvas>();
    adjust.safePanel = &safe;

    auto& panelRect = B::Node(safe.gameObject(), "SettingsPanel", B::Stretch());
    GameObject& panel = panelRect.gameObject();
    // The dim reaches past the safe area to the screen's edges and takes every touch.
    auto& dim = B::Image(panel, "Background", B::Stretch(-400.f, -400.f, -400.f, -400.f), kDim);
    // Being the panel's first child, the dim lies behind the title and buttons, so it stops
    // touches meant for the HUD without covering the controls.
    dim.raycastTarget = true;

    const B::Placement titlePlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, L::kTitleY}, {700.f, 160.f}};
    auto& ribbon = RoundedPlate(panel, "Title", titlePlace, kRibbon, 0.6f);
    auto& title = B::Label(ribbon.gameObject(), "TitleText", B::Stretch(30.f, 0.f, 30.f, 0.f),
                           "Settings", 84.f, Color::White(), true);
    title.shadowColor = kRibbonText;
    title.shadowOffset = {4.f, -5.f};
    title.raycastTarget = false;

    Runtime& r = rt;
    // The number after the name is the row, counted from the top; two buttons with the same row
    // would overlap.
    auto sound = PanelButton(panel, "SoundButton", 0, Palette::kJellySky, "Sound",
                             Game::Art::SoundOnIcon(r), Game::Art::SoundOffIcon(r));
    AddStateWords(sound);
    auto vibration = PanelButton(panel, "VibrationButton", 1, Palette::kJellyMint, "Vibration",
                                 Game::Art::VibrationOnIcon(r), Game::Art::VibrationOffIcon(r));
    AddStateWords(vibration);
    auto rate = PanelButton(panel, "RateUsButton", 2, Palette::kJellySun, "Rate us",
                            Game::Art::StarIcon(r));
    auto privacy =
        PanelButton(panel, "PrivacyButton", 3, kGear, "Privacy", Game::Art::ShieldIcon(r));
    auto creative = PanelButton(panel, "CreativeMenuButton", 4, Palette::kJellyPink,
                                "Creative menu", Game::Art::WandIcon(r));

    // The last row ends at -622.5 and this label begins at -700, so the notice stays clear of the
    // buttons. A sixth row would run into it.
    const B::Placement noticePlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -760.f}, {980.f, 120.f}};
    auto& notice = B::Label(panel, "PrivacyNotice", noticePlace,
                            "Privacy settings are not available on this device.", 44.f,
                            Color::FromBytes(255, 236, 170), true);
    notice.shadowColor = Color::FromBytes(20, 0, 40, 200);
    notice.raycastTarget = false;

    // The gear and the close button, drawn over the panel: the gear is there to be tapped
    // again while the panel slides away.
    auto gear = CornerButton(safe.gameObject(), "SettingsButton", kGear, Game::Art::GearIcon(r));
    auto close =
        CornerButton(safe.gameObject(), "CloseSettingsButton", kClose, Game::Art::CrossIcon(r));
    // A pop-up hides the gear with the rest of the HUD.
    gear.button.gameObject().AddComponent<Game::UIOnOffObject>().selectedKeys = {
        Game::UIOnOffKeys::PopUp};
    root.AddComponent<Game::UIOnOffController>();

    auto& settings = root.AddComponent<Game::SettingsUI>();
    // From here on SettingsUI is given direct pointers to the objects above. The part bundles are
    // locals, but what they point to belongs to the canvas and outlives this function.
    settings.settingsPanels = {&panel};
    settings.openSettingsButtonGo = &gear.button.gameObject();
    settings.closeSettingsButtonGo = &close.button.gameObject();
    // Listed from top to bottom, in row order. A new button has to be added here as well, or
    // SettingsUI will not have its rectangle.
    for (auto* parts : {&sound, &vibration, &rate, &privacy, &creative})
        settings.buttonRects.push_back(
            parts->button.gameObject().GetComponent<UI::RectTransform>());
    settings.titleRect = ribbon.rectTransform();
    settings.titleText = &title;
    settings.buttonsHolderImage = &dim;
    // Only the two switches hand over their icon component; it is what shows the on or off group.
    settings.audioButton = sound.icon;
    settings.vibrationButton = vibration.icon;
    settings.openCreativeMenuButtonGo = &creative.button.gameObject();
    settings.privacyNoticeText = &notice;

    // Each callback copies this pointer, so none refers to a local after the return. The component
    // and the buttons sit under the same root.
    Game::SettingsUI* ui = &settings;
    gear.button.onClickEvent.Add([ui] { ui->OpenSettings(); });
    close.button.onClickEvent.Add([ui] { ui->CloseSettings(); });
    sound.button.onClickEvent.Add([ui] { ui->AudioButton(); });
    vibration.button.onClickEvent.Add([ui] { ui->VibrationButton(); });
    rate.button.onClickEvent.Add([ui] { ui->RateUsButton(); });
    privacy.button.onClickEvent.Add([ui] { ui->PrivacySettingsButton(); });
    creative.button.onClickEvent.Add([ui] { ui->OpenCreativeMenu(); });
    // Waking comes last, so components start with their pointers and click handlers already in
    // place.
    root.SetActive(true);
    return root;
}

}  // namespace Scenes
