#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game::Features {

// What the player sees and hears when a point catches a group: the point's badge jumps and
// flashes in its colour, and where the group was, a burst goes off; a gift point also sends up
// its "+2", a popping point bursts in the jelly's colour and a "-1" goes up in red. The bursts
// and texts come from the merge effects' pools; without them the flash still shows.
class PropellerCatchEffects : public Engine::Component {
public:
    // Per point, in the points' order: the badge that jumps, the flash over it and its colour.
    std::vector<Engine::Transform*> badges;
    std::vector<Engine::SpriteRenderer*> flashes;
    std::vector<Engine::Color> pointColors;

    static constexpr float FLASH_DURATION = 0.45f;

    // Point `index` caught a group whose jellies stood around `groupCentre` (world, spread
    // about `groupRadius`): `amount` new groups (0 none, below 0 the group popped, in the
    // colour `jellyColor`); offered says the amount went to the video pop-up.
    void Caught(int index, Engine::Vector2 groupCentre, float groupRadius, int amount, bool offered,
                Engine::Color jellyColor);

    // Catches shown so far (tests).
    int ShownCount() const { return _shown; }

protected:
    void OnDisable() override;

private:
    void Flash(int index);
    void Burst(Engine::Vector2 centre, float radius, Engine::Color color);
    void Line(const std::string& words, Engine::Vector2 centre, float radius, Engine::Color color);

    std::vector<Engine::Tween> _flashTweens;
    std::vector<Engine::Tween> _jumpTweens;
    int _shown = 0;
    bool _reportedNoBurst = false, _reportedNoText = false;
};

}  // namespace Game::Features
