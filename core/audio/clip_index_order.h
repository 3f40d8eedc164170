#pragma once

#include "core/audio/audio_types.h"

namespace KelvraCore::Audio {

// The order in which a list's or an effect's sounds come, shared by both. n is the number of
// sounds; Reset gives the index before the first sound, Next the one after `current`.
struct ClipIndexOrder {
    static int Reset(ClipPlayOrder order, int n);
    static int Next(ClipPlayOrder order, int current, int n);
};

}  // namespace KelvraCore::Audio
