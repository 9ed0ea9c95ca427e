/*
 * Reads a date and an optional time of day from text and joins them into one local time value. The
 * text is split at spaces, each part is tried against a short list of Qt formats, and NaN comes
 * back when a part fits none.
 */
#include "rt/dates/DateParser.h"

#include "rt/dates/DateFields.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <limits>

namespace rt {

namespace {

QDate readDate(const QString& text)
{
    for (const auto* form : {"yyyy/M/d", "M/d/yyyy"}) {
        const QDate date = QDate::fromString(text, QString::fromLatin1(form));
        if (date.isValid())
            return date;
    }
    return {};
}

QTime readTime(const QString& text)
{
    // fromString must match the whole text, so 09:05:03 fails the first form and is read by the
    // second.
    for (const auto* form : {"H:mm", "H:mm:ss"}) {
        const QTime time = QTime::fromString(text, QString::fromLatin1(form));
        if (time.isValid())
            return time;
    }
    return {};
}

} // namespace

double DateParser::parse(const QString& text)
{
    constexpr double invalid = std::numeric_limits<double>::quiet_NaN();
    // Date and time are read apart, as wall-clock fields, so that a time
    // skipped by a daylight-saving gap still names an instant.
    const QStringList parts = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return invalid;
    const QDate date = readDate(parts[0]);
    // A missing time means midnight; QTime() would be invalid and fail the check below.
    const QTime time = parts.size() == 2 ? readTime(parts[1]) : QTime(0, 0);
    if (!date.isValid() || !time.isValid())
        return invalid;
    DateFields fields;
    fields.year = date.year();
    // QDate counts months from 1, DateFields from 0: March goes from 3 to 2.
    fields.month = date.month() - 1;
    fields.date = date.day();
    fields.hours = time.hour();
    fields.minutes = time.minute();
    fields.seconds = time.second();
    return fields.toTime();
}

} // namespace rt
