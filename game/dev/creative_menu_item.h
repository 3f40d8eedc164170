#pragma once

namespace Game {

// One entry of the creative menu: a component below the menu's object, bound to its buttons,
// switches and fields when the menu is created.
class ICreativeMenuItem {
public:
    virtual ~ICreativeMenuItem() = default;
    virtual void Initialize() = 0;
};

}  // namespace Game
