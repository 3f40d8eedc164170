/*
 * Destroys its own game object in Awake, through the object's runtime.
 */
#include "core/helpers/hand_cursor.h"

#include "platform/engine/runtime.h"

namespace KelvraCore::Helpers {

void HandCursor::Awake() {
    gameObject().runtime().Destroy(gameObject());
}

}  // namespace KelvraCore::Helpers
