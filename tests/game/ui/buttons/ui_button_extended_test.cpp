/*
 * Checks how the general menu button sinks, clicks and repaints, alone and with its label and icon
 * companions. MenuRig builds the object tree and wires the button to it; the tests then send
 * pointer events or change the button's state and read sizes, colours and counters back from the
 * rig. Animated sizes need some frames to settle, while colours are read straight after the call
 * that changes them. Two states are kept apart throughout: an inactive button takes no pointer
 * events, and a non-interactable one still takes a release but does not click.
 */
#include "game/ui/buttons/ui_button_extended.h"

#include <gtest/gtest.h>

#include "button_test_rig.h"
#include "core/events/event_handler.h"
#include "game/ui/buttons/ui_button_extended_icon.h"
#include "game/ui/buttons/ui_button_extended_text.h"

namespace ButtonTests {
namespace {

using Engine::Color;
using Game::UIButtonExtended;

constexpr Vector2 kSize{400.f, 140.f};
constexpr float kO = UIButtonExtended::OUTLINE;
constexpr Color kLabelGrey{0.9f, 0.9f, 0.9f, 1.f};

// A general button laid out as the menus have it: outline, slab inset by the outline, face hung
// from the slab's top, a label and two icons on the face; the companions are optional.
struct MenuRig {
    RectTransform* outline;
    RectTransform* shadow;
    RectTransform* front;
    Image* shadowImage;
    Image* frontImage;
    Engine::UI::Text* label;
    Engine::GameObject* onIcon;
    Engine::GameObject* offIcon;
    UIButtonExtended* button;
    // These two stay null when the rig is built without companions, so only tests that pass true
    // may use them.
    Game::UIButtonExtendedText* text = nullptr;
    Game::UIButtonExtendedIcon* icon = nullptr;

    // Both images start in startColour, which lets a test tell a colour painted by the button from
    // one given by the layout.
    MenuRig(ButtonScene& s, bool withCompanions, Color startColour = Color::White()) {
        auto& root = s.scene.AddRect(s.canvasObject(), "Menu", {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {0.5f, 0.5f}, {}, kSize);
        auto& self = root.gameObject();
        // The root stays off while it is being put together, so the components wake together at
        // the end with their references set, not one by one with null fields.
        self.SetActive(false);
        outline = &s.Band(self, "Outline", false, kSize.y);
        outline->gameObject().AddComponent<Image>();
        shadow = &s.Band(self, "Shadow", false, kSize.y - 2 * kO, kO, kO);
        shadowImage = &shadow->gameObject().AddComponent<Image>();
        shadowImage->color = startColour;
        // The face is 10 units shorter than the slab and hangs from its top, so a strip of slab 10
        // high shows below it. That is the same 10 the outline and slab lose in a press.
        front = &s.Band(shadow->gameObject(), "Front", true, kSize.y - 2 * kO - 10.f);
        frontImage = &front->gameObject().AddComponent<Image>();
        frontImage->color = startColour;
        label = &s.Band(front->gameObject(), "Label", false, 50.f)
                     .gameObject()
                     .AddComponent<Engine::UI::Text>();
        onIcon = &s.scene.AddImage(front->gameObject(), "On", {}, {40.f, 40.f}).gameObject();
        offIcon = &s.scene.AddImage(front->gameObject(), "Off", {}, {40.f, 40.f}).gameObject();

        button = &self.AddComponent<UIButtonExtended>();
        button->outlineRect = outline;
        button->shadowRect = shadow;
        button->frontRect = front;
        button->shadowImage = shadowImage;
        button->frontImage = frontImage;
        // The companions come after the button because both hold a pointer to it.
        if (withCompanions) {
            text = &self.AddComponent<Game::UIButtonExtendedText>();
            text->uiButtonExtended = button;
            text->buttonText = label;
            icon = &self.AddComponent<Game::UIButtonExtendedIcon>();
            icon->uiButtonExtended = button;
            icon->onIcon = onIcon;
            icon->offIcon = offIcon;
        }
        // The button and its companions wake here; whatever they read on waking must have been
        // assigned above.
        self.SetActive(true);
    }
};

class UIButtonExtendedTest : public testing::Test {
protected:
    ButtonScene s;
    // Must follow the scene, whose canvas the rig is built on.
    MenuRig rig{s, false};
    int clicks = 0;

    UIButtonExtendedTest() {
        rig.button->OnClickEvent().Add([this] { ++clicks; });
    }
};

// Sizes are compared with those of the button at rest, so only the change counts: 10 off the
// height of outline and slab, 4 onto the width of the face. The release has to bring back exactly
// the old values.
TEST_F(UIButtonExtendedTest, PressLowersOutlineAndSlabAndWidensFace) {
    const Vector2 outlineUp = rig.outline->sizeDelta, shadowUp = rig.shadow->sizeDelta,
                  frontUp = rig.front->sizeDelta;
    s.Pointer(PointerAction::Down, ButtonScene::kCentre);
    // Five frames are enough for the sizes to arrive; the exact comparisons would fail in the
    // middle of the movement.
    s.Step(5);
    EXPECT_EQ(rig.outline->sizeDelta, outlineUp + Vector2(0.f, -10.f));
    EXPECT_EQ(rig.shadow->sizeDelta, shadowUp + Vector2(0.f, -10.f));
    EXPECT_EQ(rig.front->sizeDelta, frontUp + Vector2(4.f, 0.f));

    // Read after the press, so the one pulse added belongs to the release and its click.
    const uint64_t haptics = s.Haptics();
    s.Pointer(PointerAction::Up, ButtonScene::kCentre);
    s.Step(5);
    EXPECT_EQ(rig.outline->sizeDelta, outlineUp);
    EXPECT_EQ(rig.shadow->sizeDelta, shadowUp);
    EXPECT_EQ(rig.front->sizeDelta, frontUp);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(s.Haptics(), haptics + 1);
}

// An inactive button is frozen in whatever pose it has. Untouched it stays up, and switched off in
// mid-press it stays down, since the release that would raise it is ignored.
TEST_F(UIButtonExtendedTest, InactiveButtonIgnoresEveryPointerEvent) {
    rig.button->isActive = false;
    const uint64_t haptics = s.Haptics();
    s.Tap();
    EXPECT_FALSE(rig.button->IsAnimationDown());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(s.Haptics(), haptics);

    // Held down while active, then switched off: neither the release nor leaving is taken.
    rig.button->isActive = true;
    s.Pointer(PointerAction::Down, ButtonScene::kCentre);
    s.Step(5);
    rig.button->isActive = false;
    s.Pointer(PointerAction::Up, ButtonScene::kCentre);
    s.Step(5);
    EXPECT_TRUE(rig.button->IsAnimationDown());
    EXPECT_EQ(clicks, 0);
}

// Unlike an inactive button, one greyed in mid-press still takes the release for its movement, so
// it does not get stuck down. Only the click is withheld.
TEST_F(UIButtonExtendedTest, NonInteractableButtonNeitherSinksNorClicksButSpringsBack) {
    s.Pointer(PointerAction::Down, ButtonScene::kCentre);
    s.Step(5);
    rig.button->SetInteractable(false);
    s.Pointer(PointerAction::Up, ButtonScene::kCentre);
    s.Step(5);
    EXPECT_FALSE(rig.button->IsAnimationDown());
    EXPECT_EQ(clicks, 0);

    // A new press is refused at once, so no frames are stepped before looking.
    s.Pointer(PointerAction::Down, ButtonScene::kCentre);
    EXPECT_FALSE(rig.button->IsAnimationDown());
    s.Pointer(PointerAction::Up, ButtonScene::kCentre);
    EXPECT_EQ(clicks, 0);
}

// The slab is the face colour moved shadowColor (clamped to 0..1) towards opaque black.
TEST(UIButtonExtendedColorTest, SlabDarkensByTheClampedShadowColour) {
    // In the first case each channel keeps 1 - 0.125 = 0.875 of itself: 0.8 becomes 0.7, 0.4
    // becomes 0.35 and 0.16 becomes 0.14. Alpha moves towards 1 instead, so in the second case 0.5
    // goes half the remaining way to 0.75. The last two are clamped: 1.5 acts as 1 and gives
    // opaque black, -1 acts as 0 and leaves the face colour.
    struct Case {
        float shadowColor;
        Color face;
        Color slab;
    } cases[] = {
        {0.125f, {0.8f, 0.4f, 0.16f, 1.f}, {0.7f, 0.35f, 0.14f, 1.f}},
        {0.5f, {0.8f, 0.4f, 0.2f, 0.5f}, {0.4f, 0.2f, 0.1f, 0.75f}},
        {1.5f, {0.8f, 0.4f, 0.2f, 0.5f}, {0.f, 0.f, 0.f, 1.f}},
        {-1.f, {0.8f, 0.4f, 0.2f, 0.5f}, {0.8f, 0.4f, 0.2f, 0.5f}},
    };
    for (const auto& c : cases) {
        // Each case gets its own scene and an interactable button, because only a real change of
        // state repaints.
        ButtonScene s;
        MenuRig rig{s, false};
        int changes = 0;
        auto listener = KelvraCore::EventSystem::Callback<>::Closure([&] { ++changes; });
        rig.button->OnColorChanged().AddListener(listener);
        rig.button->shadowColor = c.shadowColor;
        // Both values have to be set before the button is greyed, since that change is what paints
        // them.
        rig.button->buttonDisabledColor = c.face;
        rig.button->SetInteractable(false);
        // The face takes the disabled colour as it is and is compared exactly; the slab is
        // computed, hence the tolerance below.
        EXPECT_EQ(rig.frontImage->color, c.face) << c.shadowColor;
        const Color slab = rig.shadowImage->color;
        EXPECT_NEAR(slab.r, c.slab.r, 1e-5f) << c.shadowColor;
        EXPECT_NEAR(slab.g, c.slab.g, 1e-5f) << c.shadowColor;
        EXPECT_NEAR(slab.b, c.slab.b, 1e-5f) << c.shadowColor;
        EXPECT_NEAR(slab.a, c.slab.a, 1e-5f) << c.shadowColor;
        EXPECT_EQ(changes, 1);
        rig.button->SetInteractable(false);  // unchanged: no repaint
        EXPECT_EQ(changes, 1);
    }
}

// MenuRig has already woken the button when it returns, so the images still holding the authored
// colour means that waking painted nothing.
TEST(UIButtonExtendedColorTest, NoColoursAreAppliedWhenTheButtonWakes) {
    ButtonScene s;
    const Color authored{0.1f, 0.2f, 0.3f, 1.f};
    MenuRig rig{s, false, authored};
    EXPECT_EQ(rig.frontImage->color, authored);
    EXPECT_EQ(rig.shadowImage->color, authored);
}

// The icon being off and the button being non-interactable look the same on the face but are
// separate states. The first tap turns the icon off, and the second can turn it on again only
// because the button still accepts clicks.
TEST(UIButtonExtendedCompanionTest, IconOffPaintsDisabledColourButStaysClickable) {
    ButtonScene s;
    MenuRig rig{s, true};
    int clicks = 0;
    rig.button->OnClickEvent().Add([&] { ++clicks; });
    // Sets the starting state and paints it without a click, so the count below holds just the two
    // taps.
    rig.icon->Init(true);
    EXPECT_TRUE(rig.onIcon->activeSelf());
    EXPECT_FALSE(rig.offIcon->activeSelf());
    EXPECT_EQ(rig.frontImage->color, rig.button->ButtonNormalColor());

    s.Tap();
    EXPECT_FALSE(rig.icon->IsOn());
    EXPECT_FALSE(rig.onIcon->activeSelf());
    EXPECT_TRUE(rig.offIcon->activeSelf());
    EXPECT_EQ(rig.frontImage->color, rig.button->ButtonDisabledColor());
    EXPECT_TRUE(rig.button->Interactable());
    EXPECT_EQ(rig.label->color, Color::White());  // the label follows interactable, not the icon

    s.Tap();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(rig.icon->IsOn());
    EXPECT_TRUE(rig.onIcon->activeSelf());
    EXPECT_EQ(rig.frontImage->color, rig.button->ButtonNormalColor());
}

// The label follows the button's interactable state by listening for its changes, so switching the
// text companion off cuts that link.
TEST(UIButtonExtendedCompanionTest, LabelIsWhiteWhileUsableAndGreyOtherwise) {
    ButtonScene s;
    MenuRig rig{s, true};
    rig.text->SetText("Sound");
    EXPECT_EQ(rig.label->text, "Sound");
    rig.button->SetInteractable(false);
    EXPECT_EQ(rig.label->color, kLabelGrey);
    rig.button->SetInteractable(true);
    EXPECT_EQ(rig.label->color, Color::White());

    // A label that is switched off stops listening.
    rig.text->SetEnabled(false);
    rig.button->SetInteractable(false);
    EXPECT_EQ(rig.label->color, Color::White());
}

}  // namespace
}  // namespace ButtonTests
