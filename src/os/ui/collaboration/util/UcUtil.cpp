/*
 * Turns message times and file sizes into display text and thins out the date lines of a message
 * list. Date formatting has a short form that supplies the current time and system zone to the
 * full form, where the calculation is done. The thinning pass and the check for a single new
 * message share one gap constant. The functions keep no state, but the thinning pass writes to the
 * messages it is given, and the signed-in person is read from the running application.
 */
#include "os/ui/collaboration/util/UcUtil.h"

#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "rt/core/Object.h"
#include "rt/dates/Date.h"
#include "tk/core/Application.h"

#include <QDateTime>

namespace os::ui::collaboration::util {

namespace {

constexpr double kDateLineGapMs = 120 * 1000.0;

// Zero-padded and ordered year, month, day, so comparing two texts also orders the days within a
// century: "24-03-09" sorts before "24-03-10".
QString dayText(const QDate& day)
{
    return day.toString(QStringLiteral("yy-MM-dd"));
}

} // namespace

QString UcUtil::formatMessageDate(std::optional<double> date, bool withTime, const QString& todayText)
{
    return formatMessageDate(date, withTime, todayText, rt::Date::currentTime(), QTimeZone::systemTimeZone());
}

// The tests run from nearest to furthest and the first match wins, so today and yesterday never
// reach the weekday names even though they may lie in the current week.
QString UcUtil::formatMessageDate(std::optional<double> date, bool withTime, const QString& todayText, double now,
                                  const QTimeZone& zone)
{
    if (!date)
        return QString();
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(*date), zone);
    const QDateTime today = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(now), zone);
    const QDateTime dayBefore = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(now) - 24 * 3600 * 1000, zone);
    const QString hourMinute = at.time().toString(QStringLiteral("HH:mm"));
    const QString time = withTime ? hourMinute : QString();
    const QString day = dayText(at.date());
    if (day == dayText(today.date()))
        return todayText + u' ' + time;
    if (day == dayText(dayBefore.date()))
        return QStringLiteral("昨天") + u' ' + time;
    // Qt counts Monday 1 .. Sunday 7; the week here starts on Sunday.
    const QDate sunday = today.date().addDays(-(today.date().dayOfWeek() % 7));
    // On a Wednesday dayOfWeek() is 3, so the week began three days back; on a Sunday 7 % 7 is 0
    // and the week begins today. The same remainder indexes the names, which therefore start with
    // Sunday.
    if (day >= dayText(sunday)) {
        static const QString names[] = {QStringLiteral("星期天"), QStringLiteral("星期一"), QStringLiteral("星期二"),
                                        QStringLiteral("星期三"), QStringLiteral("星期四"), QStringLiteral("星期五"),
                                        QStringLiteral("星期六")};
        return names[at.date().dayOfWeek() % 7];
    }
    // Older dates carry the time whatever `withTime` says.
    return day + u' ' + hourMinute;
}

QString UcUtil::formatFileSize(std::int64_t bytes)
{
    // Both steps compare with a strict "greater than", so 1,000,000 bytes stay "1000.0K" while
    // 1,500,000 become "1.5M". G is the largest unit, so bigger sizes just grow in front of it.
    double size = static_cast<double>(bytes) / 1000.0;
    QString unit = QStringLiteral("K");
    if (size > 1000.0) {
        size /= 1000.0;
        unit = QStringLiteral("M");
        if (size > 1000.0) {
            size /= 1000.0;
            unit = QStringLiteral("G");
        }
    }
    return QString::number(size, 'f', 1) + unit;
}

// Only clears flags and never sets one, so rows that should be considered must arrive with
// `showDate` on. With rows at 0, 60, 110 and 200 seconds, the first hides the next two; 200 is
// past the gap, keeps its line and becomes the next start.
void UcUtil::formatChatMassageData(const QList<std::shared_ptr<chat::vo::TbChatMessageVO>>& messages)
{
    for (qsizetype i = 0; i + 1 < messages.size(); ++i) {
        const auto& from = messages.at(i);
        if (!from || !from->showDate())
            continue;
        const std::optional<double> start = from->sendTimeMs();
        if (!start)
            continue;
        for (qsizetype j = i + 1; j < messages.size(); ++j) {
            const auto& next = messages.at(j);
            const std::optional<double> at = next ? next->sendTimeMs() : std::nullopt;
            // A null entry or one without a time ends the run, as does the first row beyond the
            // gap. The outer loop then skips the rows just cleared, so they never start a run.
            if (!at || *at - *start > kDateLineGapMs)
                break;
            next->setShowDate(false);
        }
    }
}

bool UcUtil::showChatMessageTime(std::optional<double> date, std::optional<double> previous)
{
    if (!date || !previous)
        return false;
    // A date earlier than the previous one gives a negative gap and so no date line.
    return *date - *previous >= kDateLineGapMs;
}

rt::Value UcUtil::userPerson()
{
    const auto app = tk::Application::topLevelApplication();
    return app ? app->readProperty(QStringLiteral("userPerson")) : rt::Value::null();
}

QString UcUtil::personId(const rt::Value& person)
{
    // A value that is not an object takes the same path as a record without an id and yields an
    // empty string.
    const auto* object = person.as<rt::Object>().get();
    const rt::Value id = object ? object->readProperty(QStringLiteral("id")) : rt::Value::null();
    return id.isNullish() ? QString() : id.toString();
}

} // namespace os::ui::collaboration::util
