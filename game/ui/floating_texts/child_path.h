#pragma once

#include <string_view>

#include "platform/engine/object.h"

namespace Kelvra::Helpers {

// The descendant at a "/"-separated path of child names below root ("Pivot/DiamondHolder/..."),
// or null when a step is missing.
Engine::Transform* FindChildPath(Engine::Transform& root, std::string_view path);

namespace Detail {
void ReportMissing(const Engine::Transform& root, std::string_view path, std::string_view what);
}

// The component T on the descendant at the path; logs an error naming the owner and the path and
// gives null when either is missing.
template <class T>
T* RequireAt(Engine::Transform& root, std::string_view path) {
    Engine::Transform* at = FindChildPath(root, path);
    T* found = at ? at->gameObject().GetComponent<T>() : nullptr;
    if (!found) Detail::ReportMissing(root, path, at ? "its component" : "the child");
    return found;
}

}  // namespace Kelvra::Helpers
