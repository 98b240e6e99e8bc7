// Calendar arithmetic across month, year and leap-day ends, and the ISO text form.
#include <gtest/gtest.h>

#include <string>

#include "platform/DateTime.h"

namespace {

// Checks date arithmetic and ISO text through strings that are easy to read. At parses a text and
// fails the test if it is refused, then carries on with a default DateTime so that nothing reads
// an empty optional. The table tests parse a start, apply an operation and compare the resulting
// text or second count; further tests cover milliseconds, ordering, counting from 1970 and refused
// input.
DateTime At(const char* iso) {
    auto parsed = DateTime::ParseIso(iso);
    EXPECT_TRUE(parsed) << iso;
    return parsed.value_or(DateTime{});
}

TEST(DateTimeTest, AddingCarriesAcrossCalendarEnds) {
    struct Case {
        const char* from;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        DateTime (*add)(const DateTime&);
        const char* to;
    };
    // Leap years decide several rows: 2000 divides by 400 and has a February 29, 1900 does not.
    // 2024 has 366 days, so 365 days after January 1 is December 31. The last row adds 31 days and
    // 61 seconds, which carries through seconds, minutes and the month.
    const Case cases[] = {
        {"2023-12-31T23:59:59", [](const DateTime& d) { return d.AddSeconds(1); },
         "2024-01-01T00:00:00"},
        {"2024-03-01T00:00:00", [](const DateTime& d) { return d.AddSeconds(-1); },
         "2024-02-29T23:59:59"},
        {"2024-02-28T12:00:00", [](const DateTime& d) { return d.AddDays(1); },
         "2024-02-29T12:00:00"},
        {"2023-02-28T12:00:00", [](const DateTime& d) { return d.AddDays(1); },
         "2023-03-01T12:00:00"},
        {"2000-02-28T00:00:00", [](const DateTime& d) { return d.AddDays(1); },
         "2000-02-29T00:00:00"},
        {"1900-02-28T00:00:00", [](const DateTime& d) { return d.AddDays(1); },
         "1900-03-01T00:00:00"},
        {"2024-01-31T23:00:00", [](const DateTime& d) { return d.AddHours(25); },
         "2024-02-02T00:00:00"},
        {"2024-01-01T00:00:00", [](const DateTime& d) { return d.AddDays(365); },
         "2024-12-31T00:00:00"},
        {"2025-01-01T06:30:00", [](const DateTime& d) { return d.AddHours(-7); },
         "2024-12-31T23:30:00"},
        {"2024-04-30T10:00:00", [](const DateTime& d) { return d.AddSeconds(86400 * 31 + 61); },
         "2024-05-31T10:01:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(c.add(At(c.from)).ToIso(), c.to);
    }
}

TEST(DateTimeTest, SecondsBetweenIsSignedAndUndoesAdding) {
    struct Case {
        const char* from;
        const char* to;
        std::int64_t seconds;
    };
    // The same February dates lie two days apart in 2024 and one in 2023; an earlier second
    // argument gives a negative count.
    const Case cases[] = {
        {"2024-02-28T00:00:00", "2024-03-01T00:00:00", 2 * 86400},
        {"2023-02-28T00:00:00", "2023-03-01T00:00:00", 86400},
        {"2024-12-31T23:59:59", "2025-01-01T00:00:00", 1},
        {"2025-01-01T00:00:00", "2024-12-31T23:00:00", -3600},
        {"2024-06-01T12:00:00", "2024-06-01T12:00:00", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(DateTime::SecondsBetween(At(c.from), At(c.to)), c.seconds);
        // Adding the difference to the start must give back the end, for negative counts too.
        EXPECT_EQ(At(c.from).AddSeconds(c.seconds), At(c.to));
    }
}

TEST(DateTimeTest, MillisecondsCarryIntoSecondsBothWays) {
    DateTime late = At("2024-12-31T23:59:59");
    late.millisecond = 900;
    // 900 + 200 = 1100 milliseconds, so one second carries over into the new year and 100 remain.
    const DateTime next = late.AddMilliseconds(200);
    EXPECT_EQ(next.ToIso(), "2025-01-01T00:00:00");
    EXPECT_EQ(next.millisecond, 100);
    EXPECT_EQ(DateTime::MillisecondsBetween(late, next), 200);
    // The seconds fields go from 59 to 00, which counts as 1 although just 200 milliseconds have
    // passed.
    EXPECT_EQ(DateTime::SecondsBetween(late, next), 1) << "by the whole-second fields";
    // Going back, 100 - 200 is negative, so a second must be borrowed to reach 900 again.
    EXPECT_EQ(next.AddMilliseconds(-200), late);
    EXPECT_EQ(late.AddSeconds(60).millisecond, 900) << "whole seconds keep the milliseconds";
    DateTime bad = late;
    // One past the largest valid millisecond, 999.
    bad.millisecond = 1000;
    EXPECT_FALSE(bad.IsValid());
}

TEST(DateTimeTest, ComparesInTimeOrder) {
    // The earlier date has the larger day, hour, minute and second, so comparing must begin with
    // the larger units.
    const DateTime early = At("2024-01-31T23:59:59");
    const DateTime late = At("2024-02-01T00:00:00");
    EXPECT_LT(early, late);
    EXPECT_GT(late, early);
    EXPECT_EQ(early, early.AddSeconds(0));
    EXPECT_NE(early, late);
}

TEST(DateTimeTest, CountsFrom1970BothWays) {
    EXPECT_EQ(DateTime::FromSecondsSince1970(0).ToIso(), "1970-01-01T00:00:00");
    // A negative count must round down to the previous day; division that truncates toward zero
    // would stay on 1970-01-01.
    EXPECT_EQ(DateTime::FromSecondsSince1970(-1).ToIso(), "1969-12-31T23:59:59");
    EXPECT_EQ(DateTime::FromSecondsSince1970(1700000000).ToIso(), "2023-11-14T22:13:20");
    EXPECT_EQ(At("2023-11-14T22:13:20").ToSecondsSince1970(), 1700000000);
}

TEST(DateTimeTest, IsoTextRoundTrips) {
    for (const char* text : {"2024-02-29T23:59:59", "0001-01-01T00:00:00", "9999-12-31T23:59:59",
                             "1999-07-04T08:05:03"}) {
        EXPECT_EQ(At(text).ToIso(), text);
    }
    // Checks the fields themselves, since matching mistakes in parsing and printing would cancel
    // out in a round trip.
    EXPECT_EQ(At("2024-02-29T01:02:03"), (DateTime{2024, 2, 29, 1, 2, 3}));
}

TEST(DateTimeTest, ParseRefusesAnythingElse) {
    // First come wrong shapes: missing time, wrong separator, zone suffix, leading space, short
    // month, and a sign or letter among the digits. Then come fields just out of range, including
    // year 0, February 29 in a common year, hour 24 and second 60.
    for (const char* text : {
             "",
             "2024-01-01",
             "2024-01-01 00:00:00",
             "2024-01-01T00:00:00Z",
             " 2024-01-01T00:00:00",
             "2024-1-01T00:00:00",
             "+024-01-01T00:00:00",
             "2024-01-01T0a:00:00",
             "0000-01-01T00:00:00",
             "2024-00-10T00:00:00",
             "2024-13-01T00:00:00",
             "2024-01-00T00:00:00",
             "2023-02-29T00:00:00",
             "2024-04-31T00:00:00",
             "2024-01-01T24:00:00",
             "2024-01-01T00:60:00",
             "2024-01-01T00:00:60",
         }) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

}  // namespace
