#pragma once

namespace Engine {
class Runtime;
}

namespace App {

// For the kill tests: when the environment names a crash point (platform/storage/crash_points.h),
// the game keeps its progress of the last few seconds of play, frame by frame, so the line it
// prints on stopping tells the test what a kill then may lose, and it checks the "time/<seconds>"
// point once a frame. Does nothing otherwise.
void InstallCrashPointProbe(Engine::Runtime& runtime);

}  // namespace App
