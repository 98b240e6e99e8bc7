#pragma once
// A calendar date and time of day in local time, to the millisecond (no time zone is kept). Used
// for daily rewards, gift timers, notification times and the ad pacing clock.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..days in the month
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;  // 0..999; the text form leaves it out

    // Fields that name a real moment (years 1..9999, so the text form always has four digits).
    bool IsValid() const;

    // Carries across minutes, days, months and years; negative amounts go back.
    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddMilliseconds(std::int64_t milliseconds) const;
    DateTime AddHours(std::int64_t hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(std::int64_t days) const { return AddSeconds(days * 86400); }

    // Whole seconds from `from` to `to`, by their second fields; negative when `to` is earlier.
    static std::int64_t SecondsBetween(const DateTime& from, const DateTime& to);
    // Milliseconds from `from` to `to`; negative when `to` is earlier.
    static std::int64_t MillisecondsBetween(const DateTime& from, const DateTime& to);

    // Seconds since 1970-01-01T00:00:00 of the same calendar (the milliseconds left out), and
    // back.
    std::int64_t ToSecondsSince1970() const;
    static DateTime FromSecondsSince1970(std::int64_t seconds);

    // "YYYY-MM-DDTHH:MM:SS"
    std::string ToIso() const;
    // Exactly the form ToIso writes, of a valid moment (at its whole second); nullopt otherwise.
    static std::optional<DateTime> ParseIso(std::string_view text);

    // Valid values compare in time order.
    auto operator<=>(const DateTime&) const = default;
};
