#include "game/core/level_starter.h"

#include "game/agents/agent_group_manager.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/area/camera_manager.h"

namespace Game {

// The order carries dependencies: the camera frames the bounds the area manager computed and the
// group manager reads the populations the leveling manager loaded.
void LevelStarter::Initialize() {
    AgentLevelingManager::Instance()->Init();
    AreaExpandingManager::Instance()->Init();
    CameraManager::Instance()->Init();
    AgentGroupManager::Instance()->Init();
}

}  // namespace Game
