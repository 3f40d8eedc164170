/*
 * Instantiates the root template and removes every "(Clone)" from the new object's name, so
 * "KelvraCore(Clone)" becomes "KelvraCore".
 */
#include "core/initializer/initializer.h"

#include "platform/engine/runtime.h"

namespace KelvraCore {

void Initializer::Execute() {
    Engine::GameObject& root = Engine::Runtime::Current().Instantiate(kRootTemplatePath);
    std::string name = root.name();
    const std::string clone = "(Clone)";
    for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone))
        name.erase(at, clone.size());
    root.SetName(name);
}

}  // namespace KelvraCore
