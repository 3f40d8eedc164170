/*
 * Checks how typed text becomes an int, a 64-bit integer or a double, with 0 for text the reader
 * cannot take as a whole.
 */
#include "game/dev/typed_number.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace Game::TypedNumber;

// Each text goes through the three readers, which may disagree: twenty nines exceed 64 bits and
// give 0 as an integer but 1e20 as a double. Spaces around a number are accepted, spaces inside it
// are not.
TEST(TypedNumberTest, OnlyTextThatIsWhollyANumberReadsAsThatNumber) {
    struct Case {
        const char* text;
        int asInt;
        int64_t asInt64;
        double asDouble;
    } cases[] = {
        {"7", 7, 7, 7.0},
        {"  42 ", 42, 42, 42.0},
        {"+3", 3, 3, 3.0},
        {"-5", -5, -5, -5.0},
        {"2.5", 0, 0, 2.5},  // a whole number field does not round
        {"", 0, 0, 0.0},
        {"   ", 0, 0, 0.0},
        {"abc", 0, 0, 0.0},
        {"12abc", 0, 0, 0.0},
        {"1 2", 0, 0, 0.0},
        {"+-5", 0, 0, 0.0},
        {"--5", 0, 0, 0.0},
        {"99999999999", 0, 99999999999, 99999999999.0},  // past int, still a 64-bit amount
        {"99999999999999999999", 0, 0, 1e20},
        {"1e3", 0, 0, 1000.0},
        {"1e999", 0, 0, 0.0},  // out of range
        {"nan", 0, 0, 0.0},
        {"inf", 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadInt(c.text), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(ReadInt64(c.text), c.asInt64) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(ReadDouble(c.text), c.asDouble) << '"' << c.text << '"';
    }
}

}  // namespace
