/*
 * Wraps a time in milliseconds as a framework object and converts it to and from QDateTime and to
 * text. NaN stands for an invalid date. Setting a time checks nothing, so toDateTime and toString
 * test isValid before any calendar work.
 */
#include "rt/dates/Date.h"

#include "rt/core/Class.h"
#include "rt/loop/Clock.h"

#include <cmath>

namespace rt {

RT_DEFINE_CLASS(Date, "Date", b)
{
    b.base<Object>()
        .property("time", &Date::time, &Date::setTime)
        .factory([](const ValueList& args) -> ObjectPtr {
            // Only the first argument is read, and as a number; with none, the date takes the
            // current time.
            return args.empty() ? make<Date>() : make<Date>(args[0].toNumber());
        });
}

std::shared_ptr<Date> Date::create(double time)
{
    return make<Date>(time);
}

std::shared_ptr<Date> Date::fromDateTime(const QDateTime& dateTime)
{
    return make<Date>(dateTime.isValid() ? static_cast<double>(dateTime.toMSecsSinceEpoch()) : std::nan(""));
}

double Date::currentTime()
{
    return Clock::now();
}

bool Date::isValid() const
{
    // The platform's dates span 8.64e15 ms either side of 1970; beyond that
    // a time names no date (and would not fit the calendar's arithmetic).
    return std::isfinite(m_time) && std::fabs(m_time) <= 8.64e15;
}

QDateTime Date::toDateTime() const
{
    // The cast truncates toward zero, so -1.5 ms becomes -1; the range check keeps the value
    // within qint64.
    return isValid() ? QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(m_time)) : QDateTime();
}

QString Date::toString() const
{
    if (!isValid())
        return QStringLiteral("Invalid Date");
    // "Wed Dec 27 15:29:00 GMT+0100 2026", in local time.
    const QDateTime local = toDateTime().toLocalTime();
    const int offset = local.offsetFromUtc() / 60;
    // The sign is split from the digits: -210 minutes gives "GMT-0330", from 210 / 60 = 3 and 210
    // % 60 = 30.
    const QString zone = QStringLiteral("GMT%1%2%3")
                             .arg(offset < 0 ? u'-' : u'+')
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Qt numbers weekdays from 1 (Monday) and months from 1, hence the - 1 on both indexes.
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(QLatin1String(days[local.date().dayOfWeek() - 1]), QLatin1String(months[local.date().month() - 1]))
        .arg(local.date().day())
        .arg(local.time().toString(QStringLiteral("HH:mm:ss")), zone)
        .arg(local.date().year());
}

} // namespace rt
