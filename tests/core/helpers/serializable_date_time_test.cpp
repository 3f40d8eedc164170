/*
 * Checks how a date and time is stored as six separate JSON numbers and rebuilt from them. A
 * DateTime is wrapped, serialized and read into another wrapper, whose GetDateTime must match to
 * the second. Input that forms no real date leaves the wrapper's previous time in place, marks it
 * invalid and logs one error.
 */
#include "core/helpers/serializable_date_time.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace {

using namespace std::chrono;
using Engine::Json::Deserialize;
using Engine::Json::Serialize;
using KelvraCore::Helpers::DateTime;
using KelvraCore::Helpers::SerializableDateTime;

// Builds a local wall clock time with no time zone attached. The milliseconds default to zero, so
// most dates can be written to the second.
DateTime At(year_month_day date, hours h, minutes m, seconds s, milliseconds ms = {}) {
    return local_days{date} + h + m + s + ms;
}

TEST(SerializableDateTimeTest, MillisecondsAreLostOnTheWayThroughTheFile) {
    SerializableDateTime d(At(2023y / December / 31, 23h, 59min, 59s, 750ms));
    const std::string text = Serialize(d);
    EXPECT_EQ(text, R"({"year":2023,"month":12,"day":31,"hour":23,"minute":59,"second":59})");

    SerializableDateTime back;
    ASSERT_TRUE(Deserialize(text, back));
    EXPECT_TRUE(back.IsValid());
    EXPECT_EQ(back.GetDateTime(), At(2023y / December / 31, 23h, 59min, 59s));
}

TEST(SerializableDateTimeTest, RoundTripsAcrossTheCalendar) {
    for (DateTime t :
         {At(1969y / July / 20, 20h, 17min, 40s, 999ms), At(2024y / February / 29, 0h, 0min, 0s),
          At(2000y / January / 1, 12h, 30min, 1s)}) {
        SerializableDateTime back;
        ASSERT_TRUE(Deserialize(Serialize(SerializableDateTime(t)), back));
        // The 1969 date lies before the epoch, where the count is negative. floor goes to the
        // earlier second, so 40.999 becomes 40; truncating toward zero would give 41.
        EXPECT_EQ(back.GetDateTime(), floor<seconds>(t));
    }
}

TEST(SerializableDateTimeTest, FieldsThatNameNoRealDateAreRejected) {
    const DateTime kept = At(2020y / May / 5, 5h, 5min, 5s);
    // Besides a day, month, hour and minute out of range, the list holds 4294967297, which is 2^32
    // + 1 and would pass as month 1 if it were cut to 32 bits. The empty object shows that missing
    // fields are rejected too.
    for (const char* text :
         {R"({"year":2023,"month":2,"day":29,"hour":0,"minute":0,"second":0})",
          R"({"year":2023,"month":13,"day":1,"hour":0,"minute":0,"second":0})",
          R"({"year":2023,"month":1,"day":1,"hour":24,"minute":0,"second":0})",
          R"({"year":2023,"month":1,"day":1,"hour":0,"minute":-1,"second":0})",
          R"({"year":2023,"month":4294967297,"day":1,"hour":0,"minute":0,"second":0})", R"({})"}) {
        SCOPED_TRACE(text);
        Engine::Log::Capture capture;
        // Starting from a real date makes it visible that a failed read does not overwrite the
        // time.
        SerializableDateTime d(kept);
        Deserialize(text, d);
        EXPECT_FALSE(d.IsValid());
        EXPECT_EQ(d.GetDateTime(), kept);
        EXPECT_EQ(capture.Errors().size(), 1u);
    }
}

}  // namespace
