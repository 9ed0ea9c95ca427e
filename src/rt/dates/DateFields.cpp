#include "rt/dates/DateFields.h"

#include <QDateTime>

#include <cmath>
#include <cstdint>
#include <limits>

namespace rt {

namespace {

constexpr std::int64_t MS_PER_DAY = 86400000;

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Milliseconds from 1970-01-01 00:00 to the date and time, both read as
// wall-clock values of no particular zone.
std::int64_t wallClockMs(const QDate& date, std::int64_t msOfDay)
{
    return static_cast<std::int64_t>(QDate(1970, 1, 1).daysTo(date)) * MS_PER_DAY + msOfDay;
}

} // namespace

DateFields DateFields::of(double time, Zone zone)
{
    DateFields fields;
    if (!std::isfinite(time)) {
        fields.valid = false;
        return fields;
    }
    const QDateTime dt =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(time), zone == Zone::Utc ? Qt::UTC : Qt::LocalTime);
    const QDate d = dt.date();
    const QTime t = dt.time();
    fields.year = d.year();
    fields.month = d.month() - 1;
    fields.date = d.day();
    fields.hours = t.hour();
    fields.minutes = t.minute();
    fields.seconds = t.second();
    fields.milliseconds = t.msec();
    fields.day = d.dayOfWeek() % 7;
    return fields;
}

double DateFields::toTime(Zone zone) const
{
    if (!valid)
        return std::numeric_limits<double>::quiet_NaN();
    // Months carry into years, then days and the time of day carry into the
    // calendar day, so that no field needs to be in range.
    const int yearCarry = static_cast<int>(floorDiv(month, 12));
    const QDate firstOfMonth(year + yearCarry, month - yearCarry * 12 + 1, 1);
    const std::int64_t msOfDay =
        ((static_cast<std::int64_t>(hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    const std::int64_t dayCarry = floorDiv(msOfDay, MS_PER_DAY);
    const QDate day = firstOfMonth.addDays(static_cast<qint64>(date) - 1 + dayCarry);
    const std::int64_t rest = msOfDay - dayCarry * MS_PER_DAY;
    if (!day.isValid())
        return std::numeric_limits<double>::quiet_NaN();
    const std::int64_t wall = wallClockMs(day, rest);
    if (zone == Zone::Utc)
        return static_cast<double>(wall);

    const QDateTime local(day, QTime::fromMSecsSinceStartOfDay(static_cast<int>(rest)), Qt::LocalTime);
    if (local.isValid())
        return static_cast<double>(local.toMSecsSinceEpoch());
    // Skipped by a daylight-saving gap: take the offset of half a day before.
    const int offsetBefore =
        QDateTime::fromMSecsSinceEpoch(wall - MS_PER_DAY / 2, Qt::UTC).toLocalTime().offsetFromUtc();
    return static_cast<double>(wall - static_cast<std::int64_t>(offsetBefore) * 1000);
}

double DateFields::make(int year, int month, int date, int hours, int minutes, int seconds, int milliseconds)
{
    DateFields fields;
    fields.year = year >= 0 && year <= 99 ? 1900 + year : year;
    fields.month = month;
    fields.date = date;
    fields.hours = hours;
    fields.minutes = minutes;
    fields.seconds = seconds;
    fields.milliseconds = milliseconds;
    return fields.toTime();
}

} // namespace rt
