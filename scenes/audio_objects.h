#pragma once

namespace Engine {
class Runtime;
}

namespace Scenes {

// The audio manager with its music and effects controllers and the game's sound cues. Built in
// every game scene; the first copy lives for the whole run and later ones remove themselves.
void BuildAudio(Engine::Runtime& rt);

}  // namespace Scenes
