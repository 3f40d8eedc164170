#pragma once

#include <string>

#include "platform/engine/object.h"

namespace KelvraCore::Helpers {

// Makes sure the loaded scenes have a UI input dispatcher, so buttons answer touches.
class ZentuEventSystemChecker : public Engine::Component {
public:
    std::string eventSystemTemplate;  // resource path of the dispatcher's template

protected:
    void Start() override;
};

}  // namespace KelvraCore::Helpers
