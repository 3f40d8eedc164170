#pragma once

#include <chrono>
#include <cstdint>
#include <tuple>

#include "platform/json/fields.h"

namespace KelvraCore::Helpers {

// A wall-clock date and time without a time zone (the save file stores neither local nor UTC).
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

// A date and time as the save file holds it: {"year":Y,"month":M,"day":D,"hour":h,"minute":m,
// "second":s}. Fractions of a second are not stored, so they are lost on the way through a file.
class SerializableDateTime {
public:
    SerializableDateTime() = default;
    explicit SerializableDateTime(DateTime dateTime) : dateTime_(dateTime) {}

    DateTime GetDateTime() const { return dateTime_; }
    void SetDateTime(DateTime dateTime) { dateTime_ = dateTime; }

    // Whether the stored fields name a real date and time (month 1-12, a day of that month, hour
    // 0-23, minute and second 0-59). A read with fields that do not leaves the date and time as it
    // was and logs an error.
    bool IsValid() const;

    void OnBeforeSerialize() const;
    void OnAfterDeserialize();

    // Equal when the dates and times are; the write cache does not count.
    bool operator==(const SerializableDateTime& other) const {
        return dateTime_ == other.dateTime_;
    }

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        using S = SerializableDateTime;
        return std::tuple{Field{"year", &S::year_},     Field{"month", &S::month_},
                          Field{"day", &S::day_},       Field{"hour", &S::hour_},
                          Field{"minute", &S::minute_}, Field{"second", &S::second_}};
    }

private:
    DateTime dateTime_{};
    // The write cache, filled from dateTime_ just before each write.
    mutable int32_t year_ = 0;
    mutable int32_t month_ = 0;
    mutable int32_t day_ = 0;
    mutable int32_t hour_ = 0;
    mutable int32_t minute_ = 0;
    mutable int32_t second_ = 0;
};

}  // namespace KelvraCore::Helpers
