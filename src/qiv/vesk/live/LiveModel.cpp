/*
 * Keeps the programme map and answers questions about days and times, all measured from one stored
 * moment. setCurrentProgramlist picks a day's list out of the map, so the map has to be set first.
 * The two time questions share momentOf, which turns a clock time into a moment on the stored day.
 */
#include "qiv/vesk/live/LiveModel.h"

#include "rt/collections/ArrayList.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/dates/Date.h"
#include "rt/events/PropertyChangeEvent.h"

#include <cmath>
#include <limits>

namespace qiv::vesk::live {

LiveModel::LiveModel() : m_currentDate(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(rt::Date::currentTime()))) {}

LiveModel::~LiveModel() = default;

void LiveModel::setLiveDate(const QString& day)
{
    // An unknown name counts as today. With 1 September 2015 stored, "yesterday" gives
    // "2015年8月31日", without leading zeros.
    const int back = day == YESTERDAY ? 1 : day == BEFORE_YESTERDAY ? 2 : 0;
    const QDate date = m_currentDate.date().addDays(-back);
    const QString old = m_liveDate;
    m_liveDate = QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
    // The caption is compared with a day name, so every assignment announces.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), QStringLiteral("liveDate"), rt::Value(old),
                                                                 rt::Value(m_liveDate)));
}

void LiveModel::setCurrentProgramlist(const QString& day)
{
    // A missing day still sets an empty list, so the programmes of the day shown before do not
    // linger.
    const rt::Value programs = m_programObject.isObject() ? m_programObject.get(day) : rt::Value();
    if (const auto list = programs.as<rt::IList>())
        setContentList(list);
    else if (const auto array = programs.as<rt::Array>())
        setContentList(rt::ArrayList::create(array));
    else
        setContentList(rt::ArrayList::create());
}

QDateTime LiveModel::momentOf(const QString& time) const
{
    // Parts after the minutes are ignored: "08:30:15" reads as 08:30.
    const QStringList parts = time.split(u':');
    if (parts.size() < 2)
        return {};
    bool hoursRead = false;
    bool minutesRead = false;
    const int hours = parts.at(0).trimmed().toInt(&hoursRead);
    const int minutes = parts.at(1).trimmed().toInt(&minutesRead);
    if (!hoursRead || !minutesRead)
        return {};
    // Hours and minutes past their range roll over, as a calendar does.
    return QDateTime(m_currentDate.date(), QTime(0, 0)).addSecs(hours * 3600LL + minutes * 60LL);
}

double LiveModel::getMediaTotalTime(const QString& start, const QString& end) const
{
    const QDateTime from = momentOf(start);
    const QDateTime to = momentOf(end);
    if (!from.isValid() || !to.isValid())
        return std::numeric_limits<double>::quiet_NaN();
    // "08:30" to "10:00" gives 5400000, and "23:30" to "00:30" gives -82800000 since both lie on
    // the same day.
    return static_cast<double>(from.msecsTo(to));
}

bool LiveModel::programHasLiving(const QString& start, const QString& end) const
{
    const QDateTime from = momentOf(start);
    const QDateTime to = momentOf(end);
    // An unreadable time on either side makes the answer false.
    return from.isValid() && to.isValid() && from <= m_currentDate && m_currentDate <= to;
}

} // namespace qiv::vesk::live
