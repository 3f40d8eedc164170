#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/runtime.h"

// The two pop-ups of the sell-multiplier offer, built under the pop-up canvas's safe panel (see
// BuildPopUpCanvas).
namespace Scenes {

void BuildSellMultiplierSinglePopUp(Engine::GameObject& safePanel);
void BuildSellMultiplierRoulettePopUp(Engine::GameObject& safePanel);

// One segment of the roulette dial.
struct RouletteSegmentLook {
    int multiplyAmount = 1;
    float angle = 0.f;  // degrees, counter-clockwise from straight up
    Engine::Color activeColor;
    Engine::Color inactiveColor;
};
// The dial from left to right: x2 x3 x5 x3 x2, the best one at the top.
const std::vector<RouletteSegmentLook>& RouletteSegments();

}  // namespace Scenes
