/*
 * Builds four kinds of control from layered images and wires each to its component: a costly
 * button, one paid for by a video, a general menu button and a toggle. Each builder creates an
 * inactive root, sizes the pictures from it, adds the component, fills its fields and only then
 * calls Finish, so no component comes to life half wired. The costly and rewarded buttons share
 * Pressable for their layers and WireBase for the common fields. The returned parts refer to
 * objects in the scene and are not copies of them.
 */
#include "scenes/ui/button_builders.h"

#include <algorithm>

#include "game/art/button_art.h"
#include "game/ui/buttons/button_colors.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "game/ui/buttons/free_button.h"
#include "game/ui/buttons/pointer_hookup.h"
#include "game/ui/buttons/rewarded_extended_button.h"
#include "game/ui/buttons/ui_button_extended.h"
#include "game/ui/buttons/ui_button_extended_icon.h"
#include "game/ui/buttons/ui_button_extended_text.h"
#include "game/ui/buttons/ui_toggle.h"
#include "scenes/art/pictures.h"

namespace Scenes::UIBuild {

using namespace Engine;
using Game::ButtonColors::TowardsBlack;

namespace {

constexpr Color kFreeGreen{0.36f, 0.82f, 0.36f, 1.f};
constexpr Color kLabel = Color::White();

// Anchored at the bottom centre of the parent, growing upwards.
Placement Bottom(Vector2 size, float y = 0.f) {
    Placement p;
    p.anchorMin = p.anchorMax = {0.5f, 0.f};
    p.pivot = {0.5f, 0.f};
    p.position = {0.f, y};
    p.size = size;
    return p;
}

// Hung from the top centre of the parent.
Placement Top(Vector2 size, float y = 0.f) {
    // Positive y points up here too, so a gap below the top edge needs a negative value:
    // CostlyButton passes -0.08 of the face height.
    Placement p;
    p.anchorMin = p.anchorMax = {0.5f, 1.f};
    p.pivot = {0.5f, 1.f};
    p.position = {0.f, y};
    p.size = size;
    return p;
}

// As wide as the parent less `inset` on each side, standing on its bottom edge (raised by y).
// Only the height is fixed, so the layers follow the button's width; changing the height
// (sizeDelta.y) moves the top edge alone.
Placement BottomBand(float height, float y = 0.f, float inset = 0.f) {
    Placement p;
    p.anchorMin = {0.f, 0.f};
    p.anchorMax = {1.f, 0.f};
    p.pivot = {0.5f, 0.f};
    p.position = {0.f, y};
    // Between stretched anchors the width is a difference from the parent's width: an inset of 12
    // gives -24, so a parent 200 wide leaves 176.
    p.size = {-2.f * inset, height};
    return p;
}

// As wide as the parent, hung from its top edge.
Placement TopBand(float height) {
    Placement p;
    p.anchorMin = {0.f, 1.f};
    p.anchorMax = {1.f, 1.f};
    p.pivot = {0.5f, 1.f};
    p.size = {0.f, height};
    return p;
}

// Sets no anchors or pivot, so it relies on Placement's defaults being the middle.
Placement Centre(Vector2 size, Vector2 position = {}) {
    Placement p;
    p.position = position;
    p.size = size;
    return p;
}

// A rounded picture that keeps its corners at any size.
UI::Image& Rounded(GameObject& parent, const std::string& name, const Placement& placement,
                   TextureId texture, Color color, float sliceMultiplier) {
    UI::Image& image = Image(parent, name, placement, color, texture);
    image.type = UI::ImageType::Sliced;
    // The borders are fixed by the texture, while the multiplier decides how large the corners are
    // drawn: a border of b appears b / multiplier wide.
    const float b = Game::Art::kButtonSliceBorder;
    image.border = {b, b, b, b};
    image.pixelsPerUnitMultiplier = sliceMultiplier;
    return image;
}

// Icons take no touches, so a tap on one reaches the button picture behind it. Their proportions
// are kept whatever the shape of the box.
UI::Image& Icon(GameObject& parent, const std::string& name, const Placement& placement,
                TextureId texture, Color color = Color::White()) {
    UI::Image& image = Image(parent, name, placement, color, texture);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

UI::Text& FittedLabel(GameObject& parent, const std::string& name, const Placement& placement,
                      const std::string& text, float fontSize) {
    UI::Text& label = Label(parent, name, placement, text, fontSize, kLabel, true);
    label.bestFit = true;
    // Text may shrink to 40% of its intended size, but not below 10: a size of 50 can fall to 20,
    // while a size of 20 stops at 10 instead of 8.
    label.bestFitMinSize = std::max(10.f, fontSize * 0.4f);
    label.bestFitMaxSize = fontSize;
    return label;
}

// A root object held inactive while it is built, so that no creation step runs before every
// field is wired; Finish lets it live.
UI::RectTransform& StartRoot(GameObject& parent, const std::string& name,
                             const Placement& placement) {
    UI::RectTransform& root = Node(parent, name, placement);
    root.gameObject().SetActive(false);
    return root;
}
// Pairs with StartRoot. A builder that returns without calling this leaves its control invisible
// and its components asleep. Fields that a component needs on creation must be set before it.
void Finish(UI::RectTransform& root) {
    root.gameObject().SetActive(true);
}

// The holder, the slab and the face hung from the slab's top; `deep` is how much slab shows.
PressableLayers Pressable(UI::RectTransform& root, Vector2 size, float deep, Color color,
                          float shadowAmount) {
    Runtime& rt = root.gameObject().runtime();
    // Taken from the full height and used for both the slab and the shorter face, so their corners
    // match.
    const float slice = Game::Art::ButtonSliceMultiplier(size.y);
    GameObject& holder = Node(root.gameObject(), "Holder", Stretch()).gameObject();
    UI::Image& shadow =
        Rounded(holder, "Shadow", BottomBand(size.y), Game::Art::ButtonSlabTexture(rt),
                TowardsBlack(color, shadowAmount), slice);
    // The face is a child of the slab and hangs from its top, so reducing the slab's height lowers
    // the face without squashing it. With a height of 120 and a depth of 10, the face is 110 high
    // and the last 10 of the slab show beneath it.
    UI::Image& front = Rounded(shadow.gameObject(), "Front", TopBand(size.y - deep),
                               Game::Art::ButtonFaceTexture(rt), color, slice);
    return {holder, *shadow.rectTransform(), shadow, *front.rectTransform(), front};
}

// PressableLayers holds references, so the addresses taken here are those of the scene objects and
// stay good after the caller's local struct is gone. Storing values in that struct instead would
// leave the button pointing into dead memory.
void WireBase(Game::ExtendedButtonBase& button, const PressableLayers& layers, Color normal,
              Color disabled) {
    button.buttonNormalColor = normal;
    button.buttonDisabledColor = disabled;
    button.buttonHolderGo = &layers.holder;
    button.shadowRect = &layers.shadowRect;
    button.frontRect = &layers.frontRect;
    button.shadowImage = &layers.shadowImage;
    button.frontImage = &layers.frontImage;
}

// The free twin over the lower half of a costly button: a green video badge, hidden until the
// free button shows it, with the multiplier sticker on its corner.
Game::FreeButton& FreeBadge(UI::RectTransform& root, const std::string& name, Vector2 buttonSize) {
    using Base = Game::ExtendedButtonBase;
    Runtime& rt = root.gameObject().runtime();
    // On a button of 200 by 150 the badge is 176 by 54. It is raised by the slab's visible depth
    // and 6 more, so it lies on the face and not on the edge below it.
    const Vector2 size{buttonSize.x * 0.88f, buttonSize.y * 0.36f};
    UI::RectTransform& rect = Node(root.gameObject(), "FreeButton", Bottom(size, Base::DEEP + 6.f));
    // The component is added before its fields are filled. That works because the caller's root is
    // still inactive, which holds back its creation step until Finish; calling FreeBadge after
    // Finish would break this.
    auto& free = rect.gameObject().AddComponent<Game::FreeButton>();

    UI::RectTransform& holder = Node(rect.gameObject(), name + "Free", Stretch());
    // Only this inner holder is hidden. The outer object with the FreeButton stays active, so the
    // component can run while its picture is out of sight.
    holder.gameObject().SetActive(false);
    const float slice = Game::Art::SliceMultiplierForCorner(size.y * 0.4f);
    Rounded(holder.gameObject(), "Shadow", Stretch(), Game::Art::ButtonSlabTexture(rt),
            TowardsBlack(kFreeGreen, Base::SHADOW_COLOR), slice);
    UI::Image& face = Rounded(holder.gameObject(), "Front", Stretch(0.f, 6.f, 0.f, 0.f),
                              Game::Art::ButtonFaceTexture(rt), kFreeGreen, slice);
    // The face is 6 shorter than the badge, and its contents scale with what is left. A badge of
    // 176 by 54 gives 48, hence a video icon of about 32 starting at 17.6 and a label starting at
    // 51.2, just clear of it.
    const float inner = size.y - 6.f;
    Placement video;
    video.anchorMin = video.anchorMax = {0.f, 0.5f};
    video.pivot = {0.f, 0.5f};
    video.position = {size.x * 0.1f, 0.f};
    video.size = {inner * 0.66f, inner * 0.66f};
    Icon(face.gameObject(), "Video", video, Game::Art::VideoIconTexture(rt));
    FittedLabel(face.gameObject(), "Label", Stretch(size.x * 0.1f + inner * 0.7f, 4.f, 8.f, 4.f),
                "FREE", inner * 0.6f);

    // The sticker grows with the badge up to 72, a limit reached at a badge height of 90. Its
    // centre lies slightly inside the top right corner, so it sticks out by 30% of its size to the
    // right and 40% above.
    const float sticker = std::min(size.y * 0.8f, 72.f);
    Placement corner;
    corner.anchorMin = corner.anchorMax = {1.f, 1.f};
    corner.position = {-sticker * 0.2f, -sticker * 0.1f};
    corner.size = {sticker, sticker};
    UI::Image& badge =
        Icon(holder.gameObject(), "Multiplier", corner, Game::Art::MultiplierBadgeTexture(rt));
    badge.gameObject().SetActive(false);
    UI::Text& count = FittedLabel(badge.gameObject(), "Count", Stretch(6.f, 6.f, 6.f, 6.f), "x2",
                                  sticker * 0.42f);

    free.holder = &holder.gameObject();
    free.holderRect = &holder;
    free.multiplierHolder = &badge.gameObject();
    free.multiplierText = &count;
    // The badge is its own tap target, outside the button's holder, so tapping it never
    // presses the greyed button underneath.
    auto weakFree = free.WeakSelf(&free);
    // The listener keeps a weak reference, so a click that arrives after the button is gone does
    // nothing.
    Game::EventTriggerOf(holder.gameObject())
        .AddListener(UI::PointerEventType::Click, [weakFree](const UI::PointerEventData&) {
            if (auto* f = weakFree.Get()) f->RewardedTapped();
        });
    return free;
}

}  // namespace

// The icon sits above the price on the face. The free badge is optional, and without it the
// returned free pointer is null, so callers have to check it.
CostlyButtonParts CostlyButton(GameObject& parent, const std::string& name,
                               const Placement& placement, const CostlyButtonOptions& options) {
    using Base = Game::ExtendedButtonBase;
    UI::RectTransform& root = StartRoot(parent, name, placement);
    // Read from the node and not from placement.size, which is only a difference when the anchors
    // are stretched. It is measured once: the bands follow a later change of width, but the icon
    // and font sizes do not.
    const Vector2 size = root.size();
    PressableLayers layers =
        Pressable(root, size, Base::DEEP, options.normalColor, Base::SHADOW_COLOR);
    const float faceHeight = size.y - Base::DEEP;
    // On a face 100 high and at least as wide, the icon reaches from 8 to 58 below the top and the
    // price band from 56 to 92. The boxes already meet, so enlarging either one means moving the
    // other.
    const float iconSize = std::min(size.x, faceHeight) * 0.5f;
    UI::Image& icon = Icon(layers.frontRect.gameObject(), "Icon",
                           Top({iconSize, iconSize}, -faceHeight * 0.08f), options.normalIcon);
    Placement costPlace = BottomBand(faceHeight * 0.36f, faceHeight * 0.08f, 12.f);
    UI::Text& cost = FittedLabel(layers.frontRect.gameObject(), "Cost", costPlace, options.cost,
                                 faceHeight * 0.26f);

    auto& button = root.gameObject().AddComponent<Game::CostlyExtendedButton>();
    WireBase(button, layers, options.normalColor, options.disabledColor);
    button.iconImage = &icon;
    button.normalIcon = options.normalIcon;
    button.disabledIcon = options.disabledIcon;
    button.costText = &cost;
    button.canUseFreeButton = options.withFreeButton;
    button.drovakEventParams = options.drovakEventParams;
    Game::FreeButton* free = nullptr;
    if (options.withFreeButton) {
        // Attached to the root after the layers, so it lies over the face yet outside the holder
        // that WireBase hands to the costly button.
        free = &FreeBadge(root, name, size);
        button.freeButton = free;
        button.freeButtonRect = free->GetComponent<UI::RectTransform>();
    }
    Finish(root);
    return {button, layers, icon, cost, free};
}

// Uses the same layers and wiring as CostlyButton, but the face holds a video icon with the label
// beside it, and there is no free badge.
RewardedButtonParts RewardedButton(GameObject& parent, const std::string& name,
                                   const Placement& placement,
                                   const RewardedButtonOptions& options) {
    using Base = Game::ExtendedButtonBase;
    Runtime& rt = parent.runtime();
    UI::RectTransform& root = StartRoot(parent, name, placement);
    const Vector2 size = root.size();
    PressableLayers layers =
        Pressable(root, size, Base::DEEP, options.normalColor, Base::SHADOW_COLOR);
    const float faceHeight = size.y - Base::DEEP;
    // The height decides on wide buttons and the width on narrow ones. With a face 100 high, a
    // width of 300 gives an icon of 60 and a label starting at 92, while a width of 150 gives an
    // icon of 45.
    const float iconSize = std::min(faceHeight * 0.6f, size.x * 0.3f);
    Placement video;
    video.anchorMin = video.anchorMax = {0.f, 0.5f};
    video.pivot = {0.f, 0.5f};
    video.position = {size.x * 0.08f, 0.f};
    video.size = {iconSize, iconSize};
    UI::Image& videoIcon =
        Icon(layers.frontRect.gameObject(), "Video", video, Game::Art::VideoIconTexture(rt));
    UI::Text& label = FittedLabel(layers.frontRect.gameObject(), "Label",
                                  Stretch(size.x * 0.08f + iconSize + 8.f, 6.f, 12.f, 6.f),
                                  options.label, faceHeight * 0.45f);

    auto& button = root.gameObject().AddComponent<Game::RewardedExtendedButton>();
    WireBase(button, layers, options.normalColor, options.disabledColor);
    button.drovakEventParams = options.drovakEventParams;
    button.callSource = options.callSource;
    Finish(root);
    return {button, layers, videoIcon, label};
}

// Has an outline round the slab and no separate holder. The label and the on and off icons are
// optional, and each brings its own helper component; the matching returned pointers are null when
// it is absent.
MenuButtonParts MenuButton(GameObject& parent, const std::string& name, const Placement& placement,
                           const MenuButtonOptions& options) {
    using Menu = Game::UIButtonExtended;
    Runtime& rt = parent.runtime();
    UI::RectTransform& root = StartRoot(parent, name, placement);
    const Vector2 size = root.size();
    const float o = Menu::OUTLINE;
    const float slice = Game::Art::ButtonSliceMultiplier(size.y);
    GameObject& self = root.gameObject();

    UI::Image& outline = Rounded(self, "Outline", BottomBand(size.y),
                                 Game::Art::ButtonSlabTexture(rt), options.outlineColor, slice);
    // The outline shows on all sides, so the slab loses it twice in height and the face then loses
    // the depth as well: with a height of 120, an outline of 4 and a depth of 8, the slab is 112
    // and the face 104.
    const Vector2 slab{size.x - 2.f * o, size.y - 2.f * o};
    UI::Image& shadow = Rounded(self, "Shadow", BottomBand(slab.y, o, o),
                                Game::Art::ButtonSlabTexture(rt), Color::White(), slice);
    UI::Image& front = Rounded(shadow.gameObject(), "Front", TopBand(slab.y - Menu::DEEP),
                               Game::Art::ButtonFaceTexture(rt), Color::White(), slice);
    GameObject& face = front.gameObject();
    const float faceHeight = slab.y - Menu::DEEP;
    // One texture is enough to create both icons, because the icon component is given the pair.
    // The flag asks for them even when neither texture is known yet.
    const bool withIcons =
        options.withOnOffIcon || options.onIcon != kNoTexture || options.offIcon != kNoTexture;
    const bool withLabel = !options.label.empty();

    UI::Image* onIcon = nullptr;
    UI::Image* offIcon = nullptr;
    if (withIcons) {
        // Alone, the icon is centred. Beside a label it moves to the left: on a face 100 high it
        // covers 20 to 82, and the label starts at 90.
        const float iconSize = faceHeight * 0.62f;
        Placement place = Centre({iconSize, iconSize});
        if (withLabel) {
            place.anchorMin = place.anchorMax = {0.f, 0.5f};
            place.pivot = {0.f, 0.5f};
            place.position = {faceHeight * 0.2f, 0.f};
        }
        onIcon = &Icon(face, "OnIcon", place, options.onIcon);
        offIcon = &Icon(face, "OffIcon", place, options.offIcon);
        offIcon->gameObject().SetActive(false);
    }
    UI::Text* label = nullptr;
    if (withLabel) {
        const float left = withIcons ? faceHeight * 0.9f : 12.f;
        // A label size of zero or less means automatic, at 48% of the face height.
        label = &FittedLabel(face, "Label", Stretch(left, 6.f, 12.f, 6.f), options.label,
                             options.labelSize > 0.f ? options.labelSize : faceHeight * 0.48f);
    }

    auto& button = self.AddComponent<Menu>();
    button.buttonNormalColor = options.normalColor;
    button.buttonDisabledColor = options.disabledColor;
    button.outlineNormalColor = options.outlineColor;
    button.shadowColor = options.shadowColor;
    button.outlineRect = outline.rectTransform();
    button.outlineImage = &outline;
    button.shadowRect = shadow.rectTransform();
    button.shadowImage = &shadow;
    button.frontRect = front.rectTransform();
    button.frontImage = &front;
    // The general button applies no colours when created: it starts in its normal look.
    button.Paint(options.normalColor);

    Game::UIButtonExtendedText* text = nullptr;
    if (label) {
        text = &self.AddComponent<Game::UIButtonExtendedText>();
        text->uiButtonExtended = &button;
        text->buttonText = label;
    }
    Game::UIButtonExtendedIcon* icon = nullptr;
    if (withIcons) {
        icon = &self.AddComponent<Game::UIButtonExtendedIcon>();
        icon->uiButtonExtended = &button;
        icon->onIcon = &onIcon->gameObject();
        icon->offIcon = &offIcon->gameObject();
    }
    Finish(root);
    // Runs after Finish, when the root is active and the components have been through creation.
    // Starting with true agrees with the off icon having been hidden above.
    if (icon) icon->Init(true);
    return {button,
            *outline.rectTransform(),
            *shadow.rectTransform(),
            *front.rectTransform(),
            text,
            icon,
            onIcon,
            offIcon};
}

// A pill-shaped background with a round knob that has one resting place at each end. The picture
// follows the root's height, so the control should be wider than it is high for the knob to have
// room to travel.
ToggleParts Toggle(GameObject& parent, const std::string& name, const Placement& placement,
                   const ToggleOptions& options) {
    Runtime& rt = parent.runtime();
    UI::RectTransform& root = StartRoot(parent, name, placement);
    const Vector2 size = root.size();
    GameObject& self = root.gameObject();
    UI::Image& background =
        Image(self, "Background", Stretch(), options.backgroundOff, Pictures::RoundedBar(rt));
    background.type = UI::ImageType::Sliced;
    const float b = Pictures::kRoundedBarBorder;
    background.border = {b, b, b, b};
    // Makes the drawn corner half the height, which rounds the ends completely: at a height of 60
    // the corner is 30. The lower limit of 1 prevents a division by zero when the root has no
    // height.
    background.pixelsPerUnitMultiplier = b / std::max(size.y * 0.5f, 1.f);
    const float knob = size.y - 8.f;
    UI::Image& handle = Icon(self, "Handle", Centre({knob, knob}), Game::Art::ToggleKnobTexture(rt),
                             options.handleColorOff);

    auto& toggle = self.AddComponent<Game::UIToggle>();
    toggle.backgroundOn = options.backgroundOn;
    toggle.backgroundOff = options.backgroundOff;
    toggle.handleColorOn = options.handleColorOn;
    toggle.handleColorOff = options.handleColorOff;
    toggle.backgroundImage = &background;
    toggle.handleImage = &handle;
    toggle.handleRect = handle.rectTransform();
    // Offsets from the centre that leave the same margin at both ends. At 120 by 60 the knob is 52
    // wide and rests at 30 or -30, so its outer edge is at 56 of 60, matching the margin of 4
    // above and below it.
    toggle.handleOnPosX = (size.x - size.y) * 0.5f;
    toggle.handleOffPosX = -(size.x - size.y) * 0.5f;
    // Kept after the colours, images and positions, which make up the look of either state, and
    // before Finish, so the toggle already has its starting state when it appears.
    toggle.Load(options.isOn);
    auto weak = toggle.WeakSelf(&toggle);
    // The click is handled on the root, since the knob takes no touches of its own. As with the
    // free badge, the weak reference turns a late click into nothing.
    Game::EventTriggerOf(self).AddListener(UI::PointerEventType::Click,
                                           [weak](const UI::PointerEventData&) {
                                               if (auto* t = weak.Get()) t->OnClick();
                                           });
    Finish(root);
    return {toggle, background, handle};
}

}  // namespace Scenes::UIBuild
