#pragma once

#include "core/remote/remote_params.h"
#include "core/singleton/singleton.h"

namespace Game {

// Creative mode, the developer mode the remote configuration switches on: while it is enabled the
// game reports no analytics, starts no tutorial, grants rewarded videos at once, and the developer
// may stop selling and buy jellies automatically. The flags live as long as the game scene's
// menu object and are rebuilt from the remote value and the stored switches at every scene load.
class CreativeMenu : public Singleton<CreativeMenu> {
public:
    static constexpr const char* CAN_SELL_SAVE_KEY = "CreativeMenu_CanSellJellies_canSell";
    static constexpr const char* AUTO_ADD_SAVE_KEY = "CreativeMenu_AutoAddJellies_autoAdd";

    // False stops all selling while the mode is enabled.
    bool CanSellJellies = true;
    // True makes the menu buy a jelly group every frame while the mode is enabled.
    bool AutoAddJellies = false;

    bool IsEnabled() const { return _remoteParams.enabled; }

    // Selling can only be stopped in creative mode.
    void SetCanSellJellies(bool value) { CanSellJellies = !IsEnabled() || value; }
    // Auto-buying only happens in creative mode.
    void SetAutoAddJellies(bool value) { AutoAddJellies = value && IsEnabled(); }

    // What the menu's switches do: store the choice for the next runs and apply it.
    void StoreCanSellJellies(bool value);
    void StoreAutoAddJellies(bool value);

    // Opens the developer menu (the settings panel's creative-menu button); only in creative mode.
    // The menu's own items are not in the game yet: for now the request is logged.
    void OpenCreativeMenu();

    // Whether creative mode is on: false when the scene has no menu.
    static bool IsCreative();

protected:
    void InstanceAwake() override;

private:
    KelvraCore::Remote::CreativeMenuRemoteParams _remoteParams;
};

}  // namespace Game
