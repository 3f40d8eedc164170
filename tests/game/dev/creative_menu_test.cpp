/*
 * Checks how the creative menu settles its two flags, selling and automatic buying, from a remote
 * switch and the player's stored choices. The fixture empties both stores, and a test then fills
 * them before booting a scene, because the flags are compared straight after the boot. With the
 * switch off the flags hold selling on and buying off, whatever is stored or set. With it on, the
 * stored choices and the setters take effect, and a choice stored in one scene is found by the
 * next.
 */
#include "game/dev/creative_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/prefs/save_prefs.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/services/remote_config_service.h"

namespace {

using Engine::Services::RemoteConfigService;
using Game::CreativeMenu;
using KelvraCore::Prefs::SavePrefs;

constexpr const char* kEnabled = R"({"creative_menu_params": {"enabled": true}})";

class CreativeMenuTest : public testing::Test {
protected:
    CreativeMenuTest() {
        // The stored preferences and the remote values are shared by the whole process, so they
        // are emptied on both sides of a test to keep its values from reaching the next.
        Engine::Log::SetConsoleEnabled(false);
        SavePrefs::DeleteAll();
        RemoteConfigService::Instance().Clear();
    }
    ~CreativeMenuTest() override {
        // The runtime goes first, so the scene's objects are gone before the stores are emptied.
        runtime_.reset();
        SavePrefs::DeleteAll();
        RemoteConfigService::Instance().Clear();
        Engine::Log::SetConsoleEnabled(true);
    }

    // A game scene holding the menu, built after the remote values and switches are in place.
    CreativeMenu& BootScene(const std::string& remote) {
        EXPECT_TRUE(RemoteConfigService::Instance().LoadFromText(remote).ok);
        Engine::RuntimeOptions options;
        options.fixedStepMode = true;
        // Without this, make_unique would construct the new runtime before the assignment
        // destroyed the old one.
        runtime_.reset();  // one runtime at a time
        runtime_ = std::make_unique<Engine::Runtime>(options);
        runtime_->RegisterScene(0, {"Game", [](Engine::Runtime& r) {
                                        r.CreateObject("CreativeMenu").AddComponent<CreativeMenu>();
                                    }});
        runtime_->Boot();
        // The menu belongs to the scene just booted. A reference returned by an earlier call must
        // not be used after the next one.
        CreativeMenu* menu = CreativeMenu::Instance();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // Owns the booted scene, and is null until a test creates a runtime.
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(CreativeMenuTest, TheFlagsComeFromTheRemoteSwitchAndTheStoredChoices) {
    // An empty optional leaves the key unwritten, which differs from storing false: it lets the
    // menu's own default show.
    struct Case {
        const char* name;
        const char* remote;
        std::optional<bool> storedCanSell;
        std::optional<bool> storedAutoAdd;
        bool enabled;
        bool canSell;
        bool autoAdd;
    };
    // The cases with creative mode off store the opposite of the expected flags, so a menu that
    // read them anyway would fail.
    const Case cases[] = {
        {"absent remote value", "{}", false, true, false, true, false},
        {"disabled remotely", R"({"creative_menu_params": {"enabled": false}})", false, true, false,
         true, false},
        {"empty remote object", R"({"creative_menu_params": {}})", false, true, false, true, false},
        {"enabled, nothing stored", kEnabled, std::nullopt, std::nullopt, true, true, false},
        {"enabled, selling stopped", kEnabled, false, false, true, false, false},
        {"enabled, auto-buying", kEnabled, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        // The choices of the case before would otherwise still be there when nothing should be
        // stored.
        SavePrefs::DeleteAll();
        if (c.storedCanSell)
            SavePrefs::SetBool("CreativeMenu_CanSellJellies_canSell", *c.storedCanSell);
        if (c.storedAutoAdd)
            SavePrefs::SetBool("CreativeMenu_AutoAddJellies_autoAdd", *c.storedAutoAdd);
        CreativeMenu& menu = BootScene(c.remote);
        EXPECT_EQ(menu.IsEnabled(), c.enabled) << c.name;
        EXPECT_EQ(CreativeMenu::IsCreative(), c.enabled) << c.name;
        EXPECT_EQ(menu.CanSellJellies, c.canSell) << c.name;
        EXPECT_EQ(menu.AutoAddJellies, c.autoAdd) << c.name;
    }
}

TEST_F(CreativeMenuTest, OutsideCreativeModeSellingCannotStopNorAutoBuyingStart) {
    CreativeMenu& menu = BootScene("{}");
    // Both calls ask for the opposite of the normal flags, so a setter that ignored the mode would
    // show.
    menu.SetCanSellJellies(false);
    menu.SetAutoAddJellies(true);
    EXPECT_TRUE(menu.CanSellJellies);
    EXPECT_FALSE(menu.AutoAddJellies);
}

TEST_F(CreativeMenuTest, InCreativeModeTheSettersApplyTheirValue) {
    CreativeMenu& menu = BootScene(kEnabled);
    menu.SetCanSellJellies(false);
    menu.SetAutoAddJellies(true);
    EXPECT_FALSE(menu.CanSellJellies);
    EXPECT_TRUE(menu.AutoAddJellies);
    // Goes back the other way, since a setter that could only switch in one direction would pass
    // the first half.
    menu.SetCanSellJellies(true);
    menu.SetAutoAddJellies(false);
    EXPECT_TRUE(menu.CanSellJellies);
    EXPECT_FALSE(menu.AutoAddJellies);
}

TEST_F(CreativeMenuTest, TheSwitchesStoreTheirChoiceForTheNextScene) {
    CreativeMenu& menu = BootScene(kEnabled);
    menu.StoreCanSellJellies(false);
    menu.StoreAutoAddJellies(true);
    // Each fallback is the opposite of the expected value, so a key that was not written fails the
    // check.
    EXPECT_FALSE(SavePrefs::GetBool("CreativeMenu_CanSellJellies_canSell", true));
    EXPECT_TRUE(SavePrefs::GetBool("CreativeMenu_AutoAddJellies_autoAdd", false));

    // The new boot destroys the first scene, so these flags can only have come from the stored
    // choices.
    CreativeMenu& reloaded = BootScene(kEnabled);
    EXPECT_FALSE(reloaded.CanSellJellies);
    EXPECT_TRUE(reloaded.AutoAddJellies);

    // Stored outside creative mode, the choice is kept but not applied.
    CreativeMenu& normal = BootScene("{}");
    normal.StoreCanSellJellies(false);
    EXPECT_TRUE(normal.CanSellJellies);
    EXPECT_FALSE(SavePrefs::GetBool("CreativeMenu_CanSellJellies_canSell", true));
}

TEST_F(CreativeMenuTest, WithoutAMenuCreativeModeIsOff) {
    EXPECT_FALSE(CreativeMenu::IsCreative());  // no runtime at all
    // The remote switch is on here but the scene holds no menu, which shows that the switch alone
    // does not turn creative mode on.
    ASSERT_TRUE(RemoteConfigService::Instance().LoadFromText(kEnabled).ok);
    Engine::RuntimeOptions options;
    options.fixedStepMode = true;
    runtime_ = std::make_unique<Engine::Runtime>(options);
    runtime_->RegisterScene(0, {"Empty", [](Engine::Runtime&) {}});
    runtime_->Boot();
    EXPECT_FALSE(CreativeMenu::IsCreative());
}

}  // namespace
