/*
 * Reports pass two tests on their way in, one on time and one on id. timeOf and idOf first reduce
 * loosely typed fields to a number and a text, with NaN and the empty text for what can't be read.
 * mergeReports then walks the answer once and inserts as it goes.
 */
#include "qiv/vesk/live/ReportMerge.h"

#include "rt/collections/ArrayCollection.h"
#include "rt/dates/Date.h"
#include "rt/dates/DateFormatter.h"

#include <QSet>

#include <cmath>
#include <limits>

namespace qiv::vesk::live {

namespace {

double timeOf(const rt::Value& report)
{
    const rt::Value time = report.isObject() ? report.get(QStringLiteral("commentTime")) : rt::Value();
    if (const auto date = time.as<rt::Date>())
        return date->time();
    if (time.isNumber())
        return time.toNumber();
    if (time.isString())
        if (const auto date = rt::DateFormatter::parseDateString(time.stringValue()))
            return date->time();
    return std::numeric_limits<double>::quiet_NaN();
}

QString idOf(const rt::Value& report)
{
    const rt::Value id = report.isObject() ? report.get(QStringLiteral("id")) : rt::Value();
    return id.isNullish() ? QString() : id.toString();
}

} // namespace

int mergeReports(rt::ArrayCollection& shown, const rt::ValueList& answer)
{
    // Counted before any insert, so an answer to an empty list skips the time test to its end.
    const int held = shown.length();
    const double top = held > 0 ? timeOf(shown.getItemAt(0)) : std::numeric_limits<double>::quiet_NaN();
    QSet<QString> ids;
    ids.reserve(held);
    for (int i = 0; i < held; ++i)
        ids.insert(idOf(shown.getItemAt(i)));
    int added = 0;
    for (const rt::Value& report : answer) {
        if (!report.isObject())
            continue;
        // With reports shown, only later ones count; the comparison fails for a time that is no time.
        if (held > 0 && !(timeOf(report) > top))
            continue;
        const QString id = idOf(report);
        // Reports without an id are never taken for duplicates.
        if (!id.isEmpty() && ids.contains(id))
            continue;
        ids.insert(id);
        // Shown [c] and answer [e, d, c]: e goes to 0, d to 1, giving [e, d, c].
        shown.addItemAt(report, added++);
    }
    return added;
}

} // namespace qiv::vesk::live
