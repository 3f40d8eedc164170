#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace App {

// `--benchmark N`: the run starts in the cheats' benchmark scene N with creative mode on, and
// ends with a summary of the frame step over the scene's frames.
namespace BenchmarkRun {

// The creative-mode switch of the remote configuration, set over whatever was loaded.
void EnableCreativeMode();

// Opens the benchmark scene as soon as the game scene has run its first frames.
void Install(Engine::Runtime& runtime, int scene);

// One line for standard output: the scene, its jellies and the frame step (mean and worst, in
// milliseconds) since the scene was built. Read before the quit takes the game scene down.
std::string Summary(Engine::Runtime& runtime, int scene);

}  // namespace BenchmarkRun
}  // namespace App
