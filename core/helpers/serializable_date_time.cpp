/*
 * Converts between a date-time and the six integer fields that are saved. OnBeforeSerialize must
 * run before a write to fill the fields, and OnAfterDeserialize after a read to check them and
 * rebuild the date-time. IsValid judges the fields, not the date-time, so it is false on a new
 * object whose fields are still zero.
 */
#include "core/helpers/serializable_date_time.h"

#include <fmt/format.h>

#include "platform/engine/log.h"

namespace KelvraCore::Helpers {
namespace {

using namespace std::chrono;

year_month_day Date(int32_t y, int32_t m, int32_t d) {
    // Out-of-range numbers must not wrap into a valid date when narrowed.
    if (y < -32767 || y > 32767 || m < 1 || m > 12 || d < 1 || d > 31) return {};
    // Days up to 31 pass for each month here; ok() in IsValid then refuses dates such as 30
    // February.
    return year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)};
}

}  // namespace

bool SerializableDateTime::IsValid() const {
    return Date(year_, month_, day_).ok() && hour_ >= 0 && hour_ < 24 && minute_ >= 0 &&
           minute_ < 60 && second_ >= 0 && second_ < 60;
}

void SerializableDateTime::OnBeforeSerialize() const {
    // floor rounds towards the past, so times before 1970 work too: one second before the epoch
    // becomes 31 December 1969, 23:59:59.
    const auto midnight = floor<days>(dateTime_);
    const year_month_day date{midnight};
    const hh_mm_ss time{floor<seconds>(dateTime_ - midnight)};
    year_ = static_cast<int>(date.year());
    month_ = static_cast<int32_t>(static_cast<unsigned>(date.month()));
    day_ = static_cast<int32_t>(static_cast<unsigned>(date.day()));
    hour_ = static_cast<int32_t>(time.hours().count());
    minute_ = static_cast<int32_t>(time.minutes().count());
    second_ = static_cast<int32_t>(time.seconds().count());
}

void SerializableDateTime::OnAfterDeserialize() {
    if (!IsValid()) {
        Engine::Log::Error(fmt::format(
            "SerializableDateTime: {0}-{1}-{2} {3}:{4}:{5} is not a valid date and time; it was "
            "not read.",
            year_, month_, day_, hour_, minute_, second_));
        return;
    }
    dateTime_ =
        local_days{Date(year_, month_, day_)} + hours{hour_} + minutes{minute_} + seconds{second_};
}

}  // namespace KelvraCore::Helpers
