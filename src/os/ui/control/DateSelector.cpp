/*
 * Lets the user choose a date with three steppers for year, month and day. As each stepper is
 * attached, partAdded fills it and moves it to the opening date, which is `date`, or today when
 * that is null. A change of year or month may call for another number of days; the new day list is
 * built at once but handed to its stepper in the next commit pass. accepted() puts the result
 * together from the steppers and does not write `date`.
 */
#include "os/ui/control/DateSelector.h"

#include "os/kernel/util/DateUtils.h"
#include "os/ui/control/VerticalStepper.h"
#include "os/ui/control/date/DateSelectorSkin.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "tk/events/IndexChangeEvent.h"

namespace os::ui::control {

RT_DEFINE_CLASS(DateSelector, "os.ui.control::DateSelector", b)
{
    b.base<SelectorPopUp>()
        .property("date", &DateSelector::date, &DateSelector::setDate)
        .property("yearsArray", &DateSelector::yearsArray)
        .property("monthsArray", &DateSelector::monthsArray)
        .property("daysArray", &DateSelector::daysArray);
}

namespace {

// Both ends are included: numbers(1, 3) gives "1", "2", "3". A start above the end gives an empty
// list.
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

int currentYear()
{
    return rt::Date::create()->toDateTime().date().year();
}

} // namespace

// The day list starts empty, not null, because onMonthOrYearChange reads its length and may run
// before the day stepper is attached. The year list waits for buildYears, as it depends on the
// opening date.
DateSelector::DateSelector()
    : m_date(rt::Date::create()),
      m_monthsArray(VerticalStepper::entries(numbers(1, 12))),
      m_daysArray(rt::ArrayList::create())
{
    for (const QString& part : {YEAR_STEPPER, MONTH_STEPPER, DAY_STEPPER})
        declareSkinPart(part, true);
    setStyle(QStringLiteral("skinClass"), date::DateSelectorSkin::staticClass().value());
}

DateSelector::~DateSelector() = default;

// The opening year widens the range when it lies outside it.
void DateSelector::buildYears()
{
    const int opening = m_date ? m_date->toDateTime().date().year() : currentYear();
    const int first = std::min(FIRST_YEAR, opening);
    // Together with the minimum above, this keeps the opening year inside the range, so the label
    // search in partAdded finds a row for it.
    const int last = std::max(currentYear() + YEARS_AHEAD, opening);
    m_yearsArray = VerticalStepper::entries(numbers(first, last));
}

// `month` counts from 0, like the month stepper's index, while the day count is asked for with
// months from 1: updateDaysArray(1, 2024) asks for February 2024 and builds the rows "1" to "29".
void DateSelector::updateDaysArray(int month, int year)
{
    const int days = kernel::util::DateUtils::numberDayInMonth(month + 1, year);
    m_daysArray = VerticalStepper::entries(numbers(1, days));
    m_daysChanged = true;
}

int DateSelector::chosenYear() const
{
    // What the stepper shows takes precedence over the stored date. Text that is not a whole
    // number falls through to the year of `date`, then to the current year.
    if (const auto years = partAs<VerticalStepper>(YEAR_STEPPER)) {
        bool ok = false;
        const int year = years->toString().toInt(&ok);
        if (ok)
            return year;
    }
    return m_date ? m_date->toDateTime().date().year() : currentYear();
}

void DateSelector::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SelectorPopUp::partAdded(partName, instance);
    const QDate opening = (m_date ? m_date->toDateTime() : rt::Date::create()->toDateTime()).date();
    if (partName == YEAR_STEPPER) {
        buildYears();
        const auto stepper = std::static_pointer_cast<VerticalStepper>(instance);
        stepper->setData(m_yearsArray);
        // A stepper index is a row position, not a year, so the row is found by its label: in a
        // list starting at 2000, the year 2014 is row 14.
        for (int i = 0; i < m_yearsArray->length(); ++i)
            if (m_yearsArray->getItemAt(i).get(QStringLiteral("label")).toString() == QString::number(opening.year()))
                stepper->setIndex(i);
        stepper->addEventListener(tk::IndexChangeEvent::CHANGE, rt::Listener(this, &DateSelector::onMonthOrYearChange));
    } else if (partName == MONTH_STEPPER) {
        const auto stepper = std::static_pointer_cast<VerticalStepper>(instance);
        stepper->setData(m_monthsArray);
        stepper->addEventListener(tk::IndexChangeEvent::CHANGE, rt::Listener(this, &DateSelector::onMonthOrYearChange));
        stepper->setIndex(opening.month() - 1);
    } else if (partName == DAY_STEPPER) {
        updateDaysArray(opening.month() - 1, opening.year());
        const auto stepper = std::static_pointer_cast<VerticalStepper>(instance);
        stepper->setData(m_daysArray);
        stepper->setIndex(opening.day() - 1);
        // The stepper has just received this list; left raised by updateDaysArray, the flag would
        // make commitProperties hand it over a second time.
        m_daysChanged = false;
    }
}

void DateSelector::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    // The day stepper is left out because partAdded gives it no listener.
    if (partName == YEAR_STEPPER || partName == MONTH_STEPPER)
        std::static_pointer_cast<VerticalStepper>(instance)->removeEventListener(
            tk::IndexChangeEvent::CHANGE, rt::Listener(this, &DateSelector::onMonthOrYearChange));
    SelectorPopUp::partRemoved(partName, instance);
}

void DateSelector::onMonthOrYearChange(const rt::EventPtr&)
{
    const auto months = partAs<VerticalStepper>(MONTH_STEPPER);
    if (!months)
        return;
    // Each stepper commit raises "change": only another number of days is news.
    const int year = chosenYear();
    if (kernel::util::DateUtils::numberDayInMonth(months->index() + 1, year) == m_daysArray->length())
        return;
    // Going from January to March keeps the list, as both have 31 days; going from January to
    // April replaces it with 30 rows.
    updateDaysArray(months->index(), year);
    invalidateProperties();
}

void DateSelector::commitProperties()
{
    SelectorPopUp::commitProperties();
    const auto days = partAs<VerticalStepper>(DAY_STEPPER);
    if (!days || !m_daysChanged)
        return;
    m_daysChanged = false;
    days->setData(m_daysArray);
    const int last = m_daysArray->length() - 1;
    // Keeps the index within the shorter list: with the 31st chosen (index 30), a change to April
    // makes `last` 29, so the 30th is selected. Earlier days keep their index.
    if (days->index() >= last)
        days->setIndex(last);
}

// Needs the month and day steppers attached; only the year has a fallback. Counting from the first
// of the month keeps the date valid when the day list has yet to follow a month change: April 2014
// with day 31 gives 1 April plus 30 days, 1 May 2014. The time is midnight, local time.
rt::Value DateSelector::accepted() const
{
    const int year = chosenYear();
    const int month = partAs<VerticalStepper>(MONTH_STEPPER)->index();
    const int day = partAs<VerticalStepper>(DAY_STEPPER)->index() + 1;
    // Days past the end of the month count on into the next.
    const QDate chosen = QDate(year, month + 1, 1).addDays(day - 1);
    return rt::Value(rt::Date::fromDateTime(QDateTime(chosen, QTime(0, 0))));
}

} // namespace os::ui::control
