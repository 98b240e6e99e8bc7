/*
 * Does calendar arithmetic by turning dates into counts since 1970 and back. DaysFromCivil and
 * CivilFromDays are inverses that convert the date part, and the DateTime methods add the time of
 * day around them. Additions and differences go through those counts, so month lengths and leap
 * years are handled in the two conversions alone. No time zone is applied anywhere.
 */
#include "platform/DateTime.h"

#include <cassert>
#include <cstdio>

namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr std::int64_t millisecondsPerSecond = 1000;

std::int64_t MillisecondsSince1970(const DateTime& at) {
    return at.ToSecondsSince1970() * millisecondsPerSecond + at.millisecond;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table; IsValid tests it before calling.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date, counted in 400-year eras so it needs no
// table and works for any year.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last, so January and February belong
    // to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted to round down: -1 gives era
    // -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 itself, era 4 and day 135080 of it give 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, DateTime& out) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // The leap days are taken out before dividing by 365. On the era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months since March: 0 is March, and 10 and 11 are January and February, which the year line
    // below moves into the next civil year.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    out.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2));
}

// The value of `width` digits at `at`, already checked to be digits.
int Digits(std::string_view text, std::size_t at, std::size_t width) {
    int value = 0;
    for (char c : text.substr(at, width)) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    return AddMilliseconds(seconds * millisecondsPerSecond);
}

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const {
    std::int64_t total = MillisecondsSince1970(*this) + milliseconds;
    std::int64_t rest = total % millisecondsPerSecond;
    // The remainder takes the sign of the total, so it is lifted into 0 to 999. A total of -1 ms
    // becomes second -1 with 999 ms, or 1969-12-31T23:59:59.999.
    if (rest < 0)
        rest += millisecondsPerSecond;
    DateTime result = FromSecondsSince1970((total - rest) / millisecondsPerSecond);
    result.millisecond = static_cast<int>(rest);
    return result;
}

std::int64_t DateTime::SecondsBetween(const DateTime& from, const DateTime& to) {
    // Milliseconds are ignored: from 10:00:00.900 to 10:00:01.100 counts as 1 second.
    return to.ToSecondsSince1970() - from.ToSecondsSince1970();
}

std::int64_t DateTime::MillisecondsBetween(const DateTime& from, const DateTime& to) {
    return MillisecondsSince1970(to) - MillisecondsSince1970(from);
}

std::int64_t DateTime::ToSecondsSince1970() const {
    assert(IsValid() && "DateTime has out-of-range fields: build it with ParseIso or AddSeconds");
    return DaysFromCivil(year, month, day) * secondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSecondsSince1970(std::int64_t seconds) {
    std::int64_t days = seconds / secondsPerDay;
    std::int64_t rest = seconds % secondsPerDay;
    // Second -1 gives day 0 and rest -1, which turn into day -1 and 86399, or 23:59:59 on
    // 1969-12-31.
    if (rest < 0) {
        rest += secondsPerDay;
        --days;
    }
    DateTime result;
    CivilFromDays(days, result);
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>(rest / 60 % 60);
    result.second = static_cast<int>(rest % 60);
    return result;
}

std::string DateTime::ToIso() const {
    char text[32];
    // Milliseconds are not written, so a round trip through ParseIso sets them to zero.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != shape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // A "d" in the shape accepts one digit, and other characters must match exactly. Digits
        // depends on this check.
        const bool fits = shape[i] == 'd' ? text[i] >= '0' && text[i] <= '9' : text[i] == shape[i];
        if (!fits)
            return std::nullopt;
    }
    DateTime result{Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                    Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
    // "2024-02-30T00:00:00" fits the shape but is refused here, as February 2024 has 29 days.
    if (!result.IsValid())
        return std::nullopt;
    return result;
}
