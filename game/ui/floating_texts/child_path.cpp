/*
 * Walks down a transform tree by child names and logs the lookups that a caller could not do
 * without.
 */
#include "game/ui/floating_texts/child_path.h"

#include <fmt/format.h>

#include "platform/engine/log.h"

namespace Kelvra::Helpers {

Engine::Transform* FindChildPath(Engine::Transform& root, std::string_view path) {
    Engine::Transform* at = &root;
    // "Pivot/Text" takes two passes: the first looks for "Pivot" and leaves "Text", the second
    // finds no slash and leaves nothing. An empty path gives root itself.
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        Engine::Transform* next = nullptr;
        // Only direct children are compared, and the first match wins.
        for (Engine::Transform* child : at->children())
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        at = next;
    }
    return at;
}

namespace Detail {
void ReportMissing(const Engine::Transform& root, std::string_view path, std::string_view what) {
    Engine::Log::Error(fmt::format("{}: {} at \"{}\" is missing; the text stays empty",
                                   root.gameObject().name(), what, path));
}
}  // namespace Detail

}  // namespace Kelvra::Helpers
