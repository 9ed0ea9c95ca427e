#pragma once

namespace rt {

// The calendar fields of a date's time value (milliseconds since 1970 UTC),
// in local time or in UTC, as the platform's dates read and write them.
//
// Writing goes through toTime(), which carries every field that is out of
// its range into the larger ones, as the platform's field setters do: day 32
// of January is 1 February, month 12 is January of the next year, and
// millisecond -1 of a day is 23:59:59.999 of the day before. The calendar
// arithmetic of the framework is built on that carry-over.
struct DateFields {
    enum class Zone { Local, Utc };

    int year = 1970;
    // 0 (January) to 11.
    int month = 0;
    // Day of the month, 1 to 31.
    int date = 1;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
    // Weekday, 0 (Sunday) to 6; read only: toTime() ignores it.
    int day = 4;
    // False for the fields of an invalid date (a NaN time value).
    bool valid = true;

    // The fields of a time value; not valid for NaN or infinity.
    static DateFields of(double time, Zone zone = Zone::Local);
    // The time value of the fields, carrying over; NaN when they are not
    // valid. A local time that a daylight-saving gap skips is read with the
    // offset in force before the gap (02:30 on the night clocks go from 02:00
    // to 03:00 is 03:30).
    double toTime(Zone zone = Zone::Local) const;

    // The local time of a date built from year, month and day (and a time of
    // day), as the platform's date constructor builds it: a year from 0 to
    // 99 stands for 1900 plus that year.
    static double make(int year, int month, int date, int hours = 0, int minutes = 0, int seconds = 0,
                       int milliseconds = 0);
};

} // namespace rt
