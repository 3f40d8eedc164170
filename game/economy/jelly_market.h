#pragma once

#include <cstdint>

#include "core/singleton/singleton_interface.h"
#include "platform/render/renderer.h"

namespace Game {

// What the economy asks of the jellies: their prices, earnings, sizes and looks by level. The
// jelly leveling implements it; the economy knows only this, so it never includes the jelly code.
class JellyPrices : public SingletonInterface<JellyPrices> {
public:
    virtual int GetGroupPopulation(int levelingIndex) const = 0;
    virtual double GetFirstLevelCost() const = 0;
    virtual double GetSellPrice(int levelingIndex) const = 0;
    virtual int64_t GetDiamondEarning(int levelingIndex) const = 0;
    virtual Engine::TextureId GetSprite(int levelingIndex, int coloringIndex) const = 0;

protected:
    ~JellyPrices() = default;
};

// The tray as the economy's buttons fill it: bought, free and offered groups. The group manager
// implements it.
class JellyTray : public SingletonInterface<JellyTray> {
public:
    virtual bool CanAddAgentGroup() const = 0;
    // Whether that many more jellies still fit on screen.
    virtual bool HasRoomToShow(int jellies) const = 0;
    virtual void PurchaseAgentGroup() = 0;
    virtual void PurchaseAgentGroup(int coloringIndex) = 0;
    virtual void PurchaseAgentGroupFree(int count) = 0;
    // A group of that level, as an offer gives it.
    virtual void GiveLevelingGroup(int levelingIndex) = 0;

protected:
    ~JellyTray() = default;
};

}  // namespace Game
