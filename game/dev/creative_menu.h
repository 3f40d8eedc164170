#pragma once

#include <vector>

#include "core/remote/remote_params.h"
#include "core/singleton/singleton.h"

namespace Engine::UI {
class Canvas;
}

namespace Game {

class ICreativeMenuItem;

// Creative mode, the developer mode the remote configuration switches on: while it is enabled the
// game reports no analytics, starts no tutorial, grants rewarded videos at once, and the developer
// may stop selling and buy jellies automatically. The flags live as long as the game scene's
// menu object and are rebuilt from the remote value and the stored switches at every scene load.
//
// The object is also the creative menu: a panel of entries (ICreativeMenuItem components below
// it) that manipulate the play area, money and levels. It opens only in creative mode.
class CreativeMenu : public Singleton<CreativeMenu> {
public:
    static constexpr const char* CAN_SELL_SAVE_KEY = "CreativeMenu_CanSellJellies_canSell";
    static constexpr const char* AUTO_ADD_SAVE_KEY = "CreativeMenu_AutoAddJellies_autoAdd";

    // The menu's canvas, enabled only while the menu is open.
    Engine::UI::Canvas* canvas = nullptr;
    // Shown only while the menu is open.
    std::vector<Engine::GameObject*> openCloseGo;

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

    // Opens the menu (the settings panel's creative-menu button); only in creative mode.
    void OpenCreativeMenu();
    void CloseCreativeMenu();
    bool IsOpen() const { return _isOpen; }

    const std::vector<ICreativeMenuItem*>& MenuItems() const { return _menuItems; }

    // Whether creative mode is on: false when the scene has no menu.
    static bool IsCreative();

protected:
    void InstanceAwake() override;
    // Buys a group each frame while auto-adding; the purchase's own money check and spawn
    // spacing limit the rate. Outside creative mode the step switches itself off.
    void Update() override;

private:
    void Show(bool open);

    KelvraCore::Remote::CreativeMenuRemoteParams _remoteParams;
    std::vector<ICreativeMenuItem*> _menuItems;
    bool _isOpen = false;
};

}  // namespace Game
