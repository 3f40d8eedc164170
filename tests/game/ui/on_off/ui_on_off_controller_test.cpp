/*
 * Checks how parts of a HUD are hidden and brought back when a pop-up or the settings open and
 * close. A part is hidden by the first raised key it is tagged with, and only closing that same
 * key shows it again; a part that was already hidden is left to whoever hid it. Hiding works
 * through the canvas group and not by switching the object off. The tests raise events and look at
 * the parts through Seen, which also checks that state and picture agree.
 */
#include "game/ui/on_off/ui_on_off_controller.h"

#include <gtest/gtest.h>

#include "game/events/game_events.h"
#include "game/ui/buttons/button_test_rig.h"
#include "game/ui/on_off/ui_on_off_object.h"
#include "platform/ui/canvas_group.h"

namespace {

using Game::UIOnOffKeys;
using Game::UIOnOffObject;

// True means that the pop-up or settings have opened, which hides the tagged parts; false means
// they have closed.
void Raise(bool isUIOn, UIOnOffKeys keys) {
    Game::Events::GameEvents::OnUIOnOffEvent.Invoke({isUIOn, keys});
}

// A HUD with three tagged parts: bars (pop-ups only), buttons (pop-ups and settings) and a gear
// (every key), under one controller.
class UIOnOffControllerTest : public testing::Test {
protected:
    UIOnOffControllerTest() {
        auto& hud =
            s.scene.AddRect(s.canvasObject(), "Hud", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {});
        // The HUD is off while it is built, so the controller wakes only after the parts exist and
        // have their keys.
        hud.gameObject().SetActive(false);
        bars = &Tagged(hud.gameObject(), "Bars", {UIOnOffKeys::PopUp});
        buttons = &Tagged(hud.gameObject(), "Buttons", {UIOnOffKeys::PopUp, UIOnOffKeys::Settings});
        gear = &Tagged(hud.gameObject(), "Gear", {});
        // The key list above is empty on purpose: with useAll set, the gear answers to both keys
        // used here.
        gear->useAll = true;
        // Switched off when the HUD wakes, as the next-level button is until it is offered.
        offered = &Tagged(hud.gameObject(), "Offered", {UIOnOffKeys::PopUp});
        offered->gameObject().SetActive(false);
        hud.gameObject().AddComponent<Game::UIOnOffController>();
        hud.gameObject().SetActive(true);
    }
    // The keys can be filled in after the component is added because the parent is still inactive.
    // The scene owns the object, so the returned reference lasts as long as the scene does.
    UIOnOffObject& Tagged(Engine::GameObject& parent, const char* name,
                          std::vector<UIOnOffKeys> keys) {
        auto& rect = s.scene.AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                     {200.f, 200.f});
        auto& object = rect.gameObject().AddComponent<UIOnOffObject>();
        object.selectedKeys = std::move(keys);
        return object;
    }
    static bool Seen(UIOnOffObject* object) {
        auto* group = object->GetComponent<Engine::UI::CanvasGroup>();
        // A part without a group has nothing to dim it and counts as visible. With one it must be
        // both opaque to some degree and open to touches, so a half-hidden part fails the
        // comparison below.
        const bool visible = !group || (group->alpha > 0.f && group->blocksRaycasts);
        EXPECT_EQ(visible, object->IsActive()) << object->name();
        return object->IsActive();
    }

    ButtonTests::ButtonScene s;
    UIOnOffObject* bars = nullptr;
    UIOnOffObject* buttons = nullptr;
    UIOnOffObject* gear = nullptr;
    UIOnOffObject* offered = nullptr;
};

TEST_F(UIOnOffControllerTest, APopUpHidesItsPartsAndBringsBackExactlyThose) {
    Raise(true, UIOnOffKeys::PopUp);
    EXPECT_FALSE(Seen(bars));
    EXPECT_FALSE(Seen(buttons));
    EXPECT_FALSE(Seen(gear));
    Raise(true, UIOnOffKeys::PopUp);      // already hidden: nothing changes
    Raise(false, UIOnOffKeys::Settings);  // never hidden by the settings: nothing changes
    EXPECT_FALSE(Seen(buttons));
    Raise(false, UIOnOffKeys::PopUp);
    EXPECT_TRUE(Seen(bars));
    EXPECT_TRUE(Seen(buttons));
    EXPECT_TRUE(Seen(gear));
}

// The settings hide buttons and gear but not the bars, so the pop-up finds only the bars left to
// hide. Closing the pop-up therefore returns the bars alone, and the other two wait for the
// settings.
TEST_F(UIOnOffControllerTest, APartHiddenByTheSettingsFirstReturnsOnlyWhenTheSettingsClose) {
    Raise(true, UIOnOffKeys::Settings);
    EXPECT_TRUE(Seen(bars));
    EXPECT_FALSE(Seen(buttons));
    Raise(true, UIOnOffKeys::PopUp);
    Raise(false, UIOnOffKeys::PopUp);
    EXPECT_TRUE(Seen(bars));
    EXPECT_FALSE(Seen(buttons)) << "the settings are still open";
    EXPECT_FALSE(Seen(gear));
    Raise(false, UIOnOffKeys::Settings);
    EXPECT_TRUE(Seen(buttons));
    EXPECT_TRUE(Seen(gear));
}

TEST_F(UIOnOffControllerTest, APartAlreadyHiddenWhenThePopUpCameStaysHidden) {
    // Closed directly and not by an event, so no key is on record that could bring the bars back.
    bars->Close();
    Raise(true, UIOnOffKeys::PopUp);
    Raise(false, UIOnOffKeys::PopUp);
    EXPECT_FALSE(Seen(bars));
    EXPECT_TRUE(Seen(buttons));
}

// The controller must find parts that are inactive when it wakes. Otherwise this one would miss
// the pop-up's event and appear over it once switched on.
TEST_F(UIOnOffControllerTest, APartSwitchedOffWhenTheHudWokeIsTaggedAndDoesNotShowThroughAPopUp) {
    Raise(true, UIOnOffKeys::PopUp);
    offered->gameObject().SetActive(true);  // offered while the pop-up is up
    EXPECT_FALSE(Seen(offered));
    EXPECT_FLOAT_EQ(Engine::UI::CanvasGroup::Combined(offered->gameObject()).alpha, 0.f);
    Raise(false, UIOnOffKeys::PopUp);
    EXPECT_TRUE(Seen(offered));
}

TEST_F(UIOnOffControllerTest, AHiddenPartLetsTouchesThroughButKeepsRunning) {
    Raise(true, UIOnOffKeys::PopUp);
    // The object stays active in the hierarchy, so what runs on it goes on while nothing is drawn
    // or touched.
    EXPECT_TRUE(buttons->gameObject().activeInHierarchy());
    EXPECT_FALSE(Engine::UI::CanvasGroup::Combined(buttons->gameObject()).blocksRaycasts);
    EXPECT_FLOAT_EQ(Engine::UI::CanvasGroup::Combined(buttons->gameObject()).alpha, 0.f);
}

}  // namespace
