#pragma once

#include <functional>
#include <string_view>

#include "game/offers/spin_the_wheel/spin_the_wheel_offer_data.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::SpinTheWheel {

// The three ways a prize shows: money, a jelly or diamonds, only one of them at a time.
struct PrizeFace {
    Engine::GameObject* moneyHolder = nullptr;
    Engine::GameObject* jellyHolder = nullptr;
    Engine::GameObject* diamondHolder = nullptr;
    Engine::UI::Image* jellyIcon = nullptr;
    Engine::UI::Text* moneyText = nullptr;
    Engine::UI::Text* diamondText = nullptr;

    // Shows this prize at this upgrade level (its money grown by the level).
    void Show(const SpinTheWheelOfferDataPiece& prize, int level) const;
};

// One segment of the wheel: its prize at the level it has been upgraded to, read from the save
// when it first shows, and the short flourish of an upgrade.
class SpinTheWheelOfferWheelPiece : public Engine::Component {
public:
    Engine::UI::Image* background = nullptr;
    PrizeFace face;
    SpinTheWheelOfferData data;
    int index = 0;
    Engine::Color backgroundStartColor;

    const SpinTheWheelOfferDataPiece& CurrentDataPiece() const {
        return data.CurrentDataPiece(_upgradeLevelIndex);
    }
    const SpinTheWheelOfferDataPiece& NextDataPiece() const {
        return data.NextDataPiece(_upgradeLevelIndex);
    }
    int Level() const { return _upgradeLevelIndex; }
    bool CanUpgrade() const { return data.CanUpgrade(_upgradeLevelIndex); }

    // Reads the level again and shows the prize.
    void SetOffer();
    // Pays the current prize; prefix "rw_" marks one won through a video.
    void GivePrice(std::string_view prefix) const;
    // The flourish, the level one up in the save half way, the upgraded prize paid at its end,
    // then onComplete.
    void Upgrade(std::function<void()> onComplete);
    // Stops a flourish where it is and puts the piece back to rest.
    void EndUpgrade();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetFacesScale(float scale);

    Engine::TweenSequence _upgradeSequence;
    Engine::Tween _colorTween;
    int _upgradeLevelIndex = 0;
    bool _levelRead = false;
};

}  // namespace Game::SpinTheWheel
