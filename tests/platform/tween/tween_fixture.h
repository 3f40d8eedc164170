#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/tween_manager.h"

namespace TweenTesting {

// A current manager and a frame clock for the tween tests.
class TweenFixture : public testing::Test {
protected:
    // n frames of dt seconds, scaled and unscaled alike unless told otherwise.
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) manager.Update(dt, dt);
    }

    Engine::TweenManager manager;
    Engine::TweenManager::Scope scope{manager};
    std::vector<std::string> journal;  // callbacks record what happened, in order
};

}  // namespace TweenTesting
