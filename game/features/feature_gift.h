#pragma once

#include <string>

#include "game/features/feature_recipe.h"

namespace Game::Features {

// The record of a gift for analytics: every piece's level once per group, comma separated, in
// list order. (0, 2) and (3, 1) read "0,0,3"; an empty list reads "".
std::string GiftText(const FeatureRecipeList& gifts);

// Puts the gift's groups into the play area (level-0 groups get a colour as a new random group
// would) and returns its text for the feature's analytics record.
std::string GiveGifts(const FeatureRecipeList& gifts);

}  // namespace Game::Features
