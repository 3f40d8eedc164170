#pragma once

#include "platform/engine/runtime.h"

// The developer tools of the game scene, built with the game's own UI so that a tap of an input
// script, the built-in player's finger and a test reach their entries by name as they reach any
// button (and a headless run has them without a window):
//  - "CreativeMenu": the creative-mode flags and the menu panel that the settings' creative-menu
//    button opens. Its entries: "CreativeAddJellyField" + "CreativeAddJellyButton",
//    "CreativeAddAllColoringButton", "CreativeAddAllLevelingButton",
//    "CreativeClearAllJelliesButton", "CreativeAreaResetButton", "CreativeAreaMaxButton",
//    "CreativeMoneyField" + "CreativeEarnMoneyButton", "CreativeResetMoneyButton",
//    "CreativeDiamondField" + "CreativeEarnDiamondButton", "CreativeColoringField" +
//    "CreativeSetColoringButton", "CreativeResetColoringButton", "CreativeResetGameButton",
//    the switches "CreativeCanSellSwitch", "CreativeAutoAddSwitch", "CreativeShowRewardedsSwitch",
//    the cheats "MoneyCheatButton" and "OpenBenchmarkButton", and "CloseCreativeMenuButton".
//  - "CheatsCanvas": the benchmark strip shown once a benchmark is open, with
//    "Benchmark450Button" … "Benchmark950Button", "CloseBenchmarkButton" and the frame-time
//    readout "FrameTimeReadout".
namespace Scenes {

inline constexpr int kCreativeMenuSortingOrder = 60;  // over the settings (50), under pop-ups
inline constexpr int kCheatsSortingOrder = 45;        // over the HUD, under the settings

void BuildCreativeMenu(Engine::Runtime& runtime);

}  // namespace Scenes
