#pragma once

#include <string_view>

#include "game/dev/creative_menu_item.h"
#include "platform/engine/object.h"

namespace Engine::UI {
class InputField;
}

namespace Game {

class UIButtonExtended;
class UIToggle;

// The creative menu's entries. Each is a component below the menu, bound to its button, switch
// or field when the menu initialises it; the actions are public so that the menu can be driven
// without its look (tests, a headless run).

// An entry that acts when its button is clicked.
class CreativeMenuButtonItem : public Engine::Component, public ICreativeMenuItem {
public:
    UIButtonExtended* button = nullptr;
    void Initialize() override;
    virtual void Apply() = 0;
};

// An entry whose button reads the number typed into its field; what does not read as a number
// counts as 0.
class CreativeMenuTypedItem : public CreativeMenuButtonItem {
public:
    Engine::UI::InputField* field = nullptr;

protected:
    std::string_view Typed() const;
};

// Adds one group of the typed level (below 0 reads as 0, the basic level).
class CreativeMenuAddJelly : public CreativeMenuTypedItem {
public:
    void Apply() override;
};

// One basic group of every colour of the level, or one group of every level above the basic one.
class CreativeMenuAddAllJellies : public Engine::Component, public ICreativeMenuItem {
public:
    UIButtonExtended* coloringButton = nullptr;
    UIButtonExtended* levelingButton = nullptr;
    void Initialize() override;
    void AddAllColoring();
    void AddAllLeveling();
};

class CreativeMenuClearAllJellies : public CreativeMenuButtonItem {
public:
    void Apply() override;
};

// The play area back to its first step, or straight to its largest.
class CreativeMenuAreaExpand : public Engine::Component, public ICreativeMenuItem {
public:
    UIButtonExtended* resetButton = nullptr;
    UIButtonExtended* maxButton = nullptr;
    void Initialize() override;
    void ResetArea();
    void MaxArea();
};

class CreativeMenuEarnMoney : public CreativeMenuTypedItem {
public:
    static constexpr const char* SOURCE = "CreativeMenu";
    void Apply() override;
};

class CreativeMenuEarnDiamond : public CreativeMenuTypedItem {
public:
    static constexpr const char* SOURCE = "CreativeMenu";
    void Apply() override;
};

class CreativeMenuResetMoney : public CreativeMenuButtonItem {
public:
    void Apply() override;
};

class CreativeMenuSetColoringLevel : public CreativeMenuTypedItem {
public:
    void Apply() override;
};

class CreativeMenuResetColoringLevel : public CreativeMenuButtonItem {
public:
    void Apply() override;
};

// Starts over as on a new phone: the save file and every stored preference deleted, back to the
// first level (the game scene reloads).
class CreativeMenuResetGame : public CreativeMenuButtonItem {
public:
    void Apply() override;
};

// A switch entry: its stored choice is loaded into the switch and applied when the menu starts;
// each change is stored and applied.
class CreativeMenuSwitchItem : public Engine::Component, public ICreativeMenuItem {
public:
    UIToggle* toggle = nullptr;
    void Initialize() override;
    void Change(bool value);

protected:
    virtual const char* SaveKey() const = 0;
    virtual bool DefaultValue() const = 0;
    virtual void ApplyValue(bool value) = 0;
    // What the stored choice does when the menu starts: by default the same as a change.
    virtual void ApplyStored(bool value) { ApplyValue(value); }
};

class CreativeMenuCanSellJellies : public CreativeMenuSwitchItem {
protected:
    const char* SaveKey() const override;
    bool DefaultValue() const override { return true; }
    void ApplyValue(bool value) override;
};

class CreativeMenuAutoAddJellies : public CreativeMenuSwitchItem {
protected:
    const char* SaveKey() const override;
    bool DefaultValue() const override { return false; }
    void ApplyValue(bool value) override;
};

// Whether rewarded placements are shown; only announced, for whoever wants to listen.
class CreativeMenuShowRewardeds : public CreativeMenuSwitchItem {
public:
    static constexpr const char* SAVE_KEY = "CreativeMenu_ShowRewardeds_canShow";

protected:
    const char* SaveKey() const override { return SAVE_KEY; }
    bool DefaultValue() const override { return true; }
    void ApplyValue(bool value) override;
    void ApplyStored(bool) override {}  // only changes are announced
};

}  // namespace Game
