#include "game/core/level_starter.h"

namespace Game {

// The order carries dependencies: the camera frames the bounds the area manager computed and the
// group manager reads the populations the leveling manager loaded. The jelly leveling, play area,
// camera and group managers join here, in that order, as they are built.
void LevelStarter::Initialize() {}

}  // namespace Game
