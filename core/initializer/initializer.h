#pragma once

#include <string>

namespace KelvraCore {

// Creates the framework root once, before the first scene loads.
class Initializer {
public:
    static constexpr const char* kRootTemplatePath = "KelvraCore/Initializer/KelvraCore";
    static void Execute();
};

}  // namespace KelvraCore
