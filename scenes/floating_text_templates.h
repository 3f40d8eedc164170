#pragma once

#include "platform/engine/resources.h"

namespace Scenes {

inline constexpr const char* kEarningTextTemplate = "Game/UI/EarningText";
inline constexpr const char* kInformationTextTemplate = "Game/UI/InformationText";
inline constexpr const char* kBonusOrCriticalTextTemplate = "Game/UI/BonusOrCriticalText";
inline constexpr const char* kMergeTextTemplate = "Game/UI/MergeText";

// The floating texts of a sale, as the pools copy them: the earning text ("Pivot",
// "Pivot/MoneyText", "Pivot/DiamondHolder/DiamondText" with a diamond icon), the information
// text ("Pivot", "Pivot/Text"), the critical / bonus-diamond banner with its three faces, and the
// line that rises from a merge ("Pivot", "Pivot/Text").
void RegisterFloatingTextTemplates(Engine::Resources& resources);

}  // namespace Scenes
