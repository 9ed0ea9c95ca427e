/*
 * Lets the user pick a date from three lists, for day, month and year, and keeps the lists and one
 * date object in step. Setters only store a value, raise a flag and invalidate; commitProperties
 * later rebuilds the entries and moves the selections to the date. In the other direction, a list
 * change runs takeListsDate, which writes the three indices back into the date before the change
 * event goes out. Index and value are tied by fixed offsets: entry 0 stands for day 1, month 1 and
 * minYear, so the providers must stay ascending and without gaps.
 */
#include "os/mobile/control/date/DateSelector.h"

#include "os/kernel/util/DateUtils.h"
#include "os/mobile/control/date/DateSelectorSkin.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"
#include "tk/containers/Group.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/lists/List.h"
#include "tk/text/Label.h"

#include <QDate>

namespace os::mobile::control::date {

using kernel::util::DateUtils;

RT_DEFINE_CLASS(DateSelector, "os.mobile.control.date::DateSelector", b)
{
    b.base<tk::SkinnableComponent>()
        .property("selectedDate", &DateSelector::selectedDate, &DateSelector::setSelectedDate)
        .property("datePattern", &DateSelector::datePattern, &DateSelector::setDatePattern)
        .property("minYear", &DateSelector::minYear, &DateSelector::setMinYear)
        .property("maxYear", &DateSelector::maxYear, &DateSelector::setMaxYear);
}

namespace {

const QString DATE_INPUT = QStringLiteral("dateInput");
const QString DAY_GROUP = QStringLiteral("dayGroup");
const QString MONTH_GROUP = QStringLiteral("monthGroup");
const QString YEAR_GROUP = QStringLiteral("yearGroup");
const QString DAY_LIST = QStringLiteral("dayList");
const QString MONTH_LIST = QStringLiteral("monthList");
const QString YEAR_LIST = QStringLiteral("yearList");
const QString DAY_LABEL = QStringLiteral("dayLabel");
const QString MONTH_LABEL = QStringLiteral("monthLabel");
const QString YEAR_LABEL = QStringLiteral("yearLabel");

// The column labels of the "i18n" texts, by key.
QString i18n(const QString& key)
{
    if (key == QLatin1String("day.label"))
        return QStringLiteral("日");
    if (key == QLatin1String("month.label"))
        return QStringLiteral("月");
    if (key == QLatin1String("year.label"))
        return QStringLiteral("年");
    // An unknown key comes back as its own text.
    return key;
}

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("DateSelector"));
    return log;
}

} // namespace

// The date starts non-null and setSelectedDate refuses null, which is why the other methods use it
// without a check.
DateSelector::DateSelector()
    : m_selectedDate(rt::Date::create()),
      m_datePattern(DateUtils::defaultDateTimePattern()),
      m_dayProvider(rt::ArrayList::create())
{
    for (const QString& part : {DATE_INPUT, DAY_GROUP, MONTH_GROUP, YEAR_GROUP, DAY_LIST, MONTH_LIST, YEAR_LIST})
        declareSkinPart(part, true);
    for (const QString& part : {DAY_LABEL, MONTH_LABEL, YEAR_LABEL})
        declareSkinPart(part, false);
    setStyle(QStringLiteral("skinClass"), DateSelectorSkin::staticClass().value());
}

DateSelector::~DateSelector() = default;

void DateSelector::setSelectedDate(const rt::DatePtr& date)
{
    // Null has no day to show: the date in hand stays.
    if (!date || date == m_selectedDate)
        return;
    // The object is held, not copied, so later list changes also move the date the caller passed
    // in.
    m_selectedDate = date;
    m_dateChanged = true;
    invalidateProperties();
}

void DateSelector::setDatePattern(const QString& pattern)
{
    m_datePattern = pattern;
    m_patternChanged = true;
    invalidateProperties();
}

void DateSelector::setMinYear(int year)
{
    m_minYear = year;
    // The year range shares the pattern's flag because that branch of commitProperties is the one
    // that rebuilds the year entries.
    m_patternChanged = true;
    invalidateProperties();
}

void DateSelector::setMaxYear(int year)
{
    m_maxYear = year;
    m_patternChanged = true;
    invalidateProperties();
}

void DateSelector::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    tk::SkinnableComponent::partAdded(partName, instance);
    if (partName == MONTH_LIST || partName == YEAR_LIST) {
        std::static_pointer_cast<tk::List>(instance)->addEventListener(
            tk::IndexChangeEvent::CHANGE, rt::Listener(this, &DateSelector::onMonthOrYearChange));
    } else if (partName == DAY_LIST) {
        const auto list = std::static_pointer_cast<tk::List>(instance);
        list->addEventListener(tk::IndexChangeEvent::CHANGE, rt::Listener(this, &DateSelector::onDayChange));
        // Set once is enough here, since createDayProvider edits this same collection in place.
        // The month and year collections are replaced on each rebuild, so their lists are served
        // in commitProperties instead.
        list->setDataProvider(m_dayProvider);
    } else if (partName == DAY_LABEL) {
        std::static_pointer_cast<tk::Label>(instance)->setText(i18n(QStringLiteral("day.label")));
    } else if (partName == MONTH_LABEL) {
        std::static_pointer_cast<tk::Label>(instance)->setText(i18n(QStringLiteral("month.label")));
    } else if (partName == YEAR_LABEL) {
        std::static_pointer_cast<tk::Label>(instance)->setText(i18n(QStringLiteral("year.label")));
    }
}

void DateSelector::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    // Takes back the listeners added in partAdded, so that a list no longer in use cannot move the
    // date.
    if (partName == MONTH_LIST || partName == YEAR_LIST)
        std::static_pointer_cast<tk::List>(instance)->removeEventListener(
            tk::IndexChangeEvent::CHANGE, rt::Listener(this, &DateSelector::onMonthOrYearChange));
    else if (partName == DAY_LIST)
        std::static_pointer_cast<tk::List>(instance)->removeEventListener(
            tk::IndexChangeEvent::CHANGE, rt::Listener(this, &DateSelector::onDayChange));
    tk::SkinnableComponent::partRemoved(partName, instance);
}

void DateSelector::createMonthProvider()
{
    const QString pattern = DateUtils::monthPattern(m_datePattern);
    auto months = rt::ArrayList::create();
    for (int month = 1; month <= 12; ++month)
        months->addItem(rt::Value(DateUtils::formatShortMonth(month, pattern)));
    m_monthProvider = months;
    // Tells commitProperties that the list still shows the previous collection.
    m_newMonths = true;
}

void DateSelector::createYearProvider()
{
    const QString pattern = DateUtils::yearPattern(m_datePattern);
    auto years = rt::ArrayList::create();
    for (int year = m_minYear; year <= m_maxYear; ++year)
        years->addItem(rt::Value(DateUtils::formatYear(year, pattern)));
    m_yearProvider = years;
    m_newYears = true;
}

// Fits the day entries to the month by changing only the tail. Going from 31 to 28 days removes
// the last three; going back to 31 adds 29, 30 and 31.
void DateSelector::createDayProvider(int days)
{
    while (m_dayProvider->length() > days)
        m_dayProvider->removeItemAt(m_dayProvider->length() - 1);
    const QString pattern = DateUtils::dayPattern(m_datePattern);
    for (int day = m_dayProvider->length() + 1; day <= days; ++day)
        m_dayProvider->addItem(rt::Value(DateUtils::formatDay(day, pattern)));
}

// Orders the three column groups as their letters first appear in the pattern. Returns false only
// when one of the letters is missing.
bool DateSelector::updateListPositions()
{
    const qsizetype day = m_datePattern.indexOf(DateUtils::DAY_CHAR);
    const qsizetype month = m_datePattern.indexOf(DateUtils::MONTH_CHAR);
    const qsizetype year = m_datePattern.indexOf(DateUtils::YEAR_CHAR);
    if (day < 0 || month < 0 || year < 0) {
        // A bad pattern must not break the pass: the lists stand, unordered.
        logger().error(PATTERN_ERROR);
        return false;
    }
    // A column's place is the number of letters found before its own. With year at 0, month at 5
    // and day at 8, the year gets place 0, the month 1 and the day 2.
    const auto place = [&](qsizetype at) { return int(at > day) + int(at > month) + int(at > year); };
    const auto input = partAs<tk::Group>(DATE_INPUT);
    if (!input)
        return true;
    const std::pair<QString, qsizetype> columns[] = {{DAY_GROUP, day}, {MONTH_GROUP, month}, {YEAR_GROUP, year}};
    for (const auto& [name, at] : columns)
        if (const auto group = partAs<tk::IVisualElement>(name))
            input->setElementIndex(group, place(at));
    return true;
}

// Works in a fixed order: entries first, then providers, then selections, because an index only
// has meaning against the entries already in its list.
void DateSelector::commitProperties()
{
    tk::SkinnableComponent::commitProperties();
    const QDate date = m_selectedDate->toDateTime().date();
    const int days = DateUtils::numberDayInMonth(date.month(), date.year());
    if (m_patternChanged) {
        createYearProvider();
        createMonthProvider();
        createDayProvider(days);
        updateListPositions();
        m_patternChanged = false;
        // The day entries were fitted just above, so a date change pending at the same time needs
        // no second pass.
        m_dateChanged = false;
    } else if (m_dateChanged) {
        if (m_dayProvider->length() != days)
            createDayProvider(days);
        m_dateChanged = false;
    }
    const auto years = partAs<tk::List>(YEAR_LIST);
    const auto months = partAs<tk::List>(MONTH_LIST);
    const auto dayList = partAs<tk::List>(DAY_LIST);
    // The flag is cleared only once a list has taken the provider; without the part it stays
    // raised for a later pass.
    if (years && m_newYears) {
        years->setDataProvider(m_yearProvider);
        m_newYears = false;
    }
    if (months && m_newMonths) {
        months->setDataProvider(m_monthProvider);
        m_newMonths = false;
    }
    // A year past maxYear selects the last entry (the list would drop the index).
    const int year = std::clamp(date.year() - m_minYear, 0, std::max(0, m_yearProvider->length() - 1));
    // Each selection is brought into view, where the user looks for it.
    const auto select = [](const std::shared_ptr<tk::List>& list, int index) {
        if (!list)
            return;
        list->setSelectedIndex(index);
        list->ensureIndexIsVisible(index);
    };
    // With minYear 2000 and maxYear 2010, the year 2015 gives index 15, held to 10, and 1990 gives
    // -10, held to 0. Only the selection is held; the date itself is not changed here.
    select(years, year);
    select(months, date.month() - 1);
    select(dayList, date.day() - 1);
}

// Reads the three selections into the date in hand. Without all three lists nothing is changed, as
// a partial reading would not make a date.
void DateSelector::takeListsDate()
{
    const auto years = partAs<tk::List>(YEAR_LIST);
    const auto months = partAs<tk::List>(MONTH_LIST);
    const auto days = partAs<tk::List>(DAY_LIST);
    if (!years || !months || !days)
        return;
    const int year = years->selectedIndex() + m_minYear;
    const int month = months->selectedIndex() + 1;
    // The day is cut to the length of the new month: with 31 selected and the month moved to
    // February 2023, the result is 28.
    const int day = std::min(days->selectedIndex() + 1, DateUtils::numberDayInMonth(month, year));
    QDateTime moved = m_selectedDate->toDateTime();
    // Only the date part is replaced, so the time of day survives. The lower bound of 1 covers a
    // day list with no selection, whose index of -1 would give day 0.
    moved.setDate(QDate(year, month, std::max(1, day)));
    // The time is written into the existing object, so whoever shares it sees the new date.
    m_selectedDate->setTime(rt::Date::fromDateTime(moved)->time());
}

void DateSelector::onMonthOrYearChange(const rt::EventPtr&)
{
    // The date is moved before the event goes out, so listeners already read the new value. The
    // day list follows in the next commitProperties, which refits its entries and selects the
    // possibly shortened day.
    takeListsDate();
    m_dateChanged = true;
    invalidateProperties();
    dispatchEvent(rt::makeEvent<tk::IndexChangeEvent>(tk::IndexChangeEvent::CHANGE));
}

void DateSelector::onDayChange(const rt::EventPtr&)
{
    // A new day leaves the month's length as it was, so no pass over the lists is requested.
    takeListsDate();
    dispatchEvent(rt::makeEvent<tk::IndexChangeEvent>(tk::IndexChangeEvent::CHANGE));
}

} // namespace os::mobile::control::date
