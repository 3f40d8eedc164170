#pragma once

namespace Engine {
class Runtime;
}

namespace Scenes {

// The audio manager with its music and effects controllers and the game's sound cues, built with
// the first game scene and kept for the whole run (later game scenes find it there).
void BuildAudio(Engine::Runtime& rt);

}  // namespace Scenes
