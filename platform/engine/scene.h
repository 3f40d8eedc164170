#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Runtime;

// The handle of the scene that holds objects marked to survive scene loads.
inline constexpr int kPersistentSceneHandle = -1;

struct Scene {
    int buildIndex = -1;
    std::string name;
    int handle = 0;  // a new handle for every load, so a reloaded scene differs from the old one
    bool IsValid() const { return buildIndex >= 0; }
};

// How a scene is built: code creates its objects from templates and data assets. The preload
// steps are the scene's loading work (art, sounds) run one per frame during an asynchronous load.
struct SceneDefinition {
    std::string name;
    std::function<void(Runtime&)> build;
    std::vector<std::function<void()>> preloadSteps = {};
};

// Progress of an asynchronous scene load. With activation held back, progress stops at 0.9 until
// allowSceneActivation is set; the switch then happens at the end of a frame.
struct AsyncOperation {
    float progress = 0.f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

}  // namespace Engine
