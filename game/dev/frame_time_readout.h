#pragma once

#include "platform/engine/object.h"

namespace Engine::UI {
class Text;
}

namespace Game {

// The benchmark's frame-time readout: the mean and the worst frame step of the last second, in
// milliseconds, rewritten a few times a second so that it can be read.
class FrameTimeReadout : public Engine::Component {
public:
    static constexpr float REFRESH_SECONDS = 0.25f;

    Engine::UI::Text* text = nullptr;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();

    double _nextRefresh = 0.0;
};

}  // namespace Game
