/*
 * Turns packed bitmap pixels into channel values that tests can compare with a tolerance and print
 * on failure. At unpacks one pixel, and Near judges it against an expected colour.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>

#include "platform/render/renderer.h"

// Reads finished frames the way the game draws them: origin bottom left, y up.
namespace RenderTest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
    friend std::ostream& operator<<(std::ostream& os, const Rgba& c) {
        return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    }
};

inline Rgba At(const Engine::Bitmap& frame, int x, int yUp) {
    // Bitmap rows run from the top, so yUp 0 in a 48-row frame reads row 47; red sits in the
    // lowest byte.
    uint32_t p = frame.at(x, frame.height - 1 - yUp);
    return {int(p & 0xFF), int(p >> 8 & 0xFF), int(p >> 16 & 0xFF), int(p >> 24)};
}

// Alpha is left out of the comparison, though it appears in the failure text.
inline testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance = 6) {
    bool ok = std::abs(actual.r - expected.r) <= tolerance &&
              std::abs(actual.g - expected.g) <= tolerance &&
              std::abs(actual.b - expected.b) <= tolerance;
    if (ok) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected;
}

inline constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kBlack{0, 0, 0};

}  // namespace RenderTest
