/*
 * Turns a clock time into positions on four steppers and the chosen positions back into a date.
 * The constructor builds the four lists of label and data records, partAdded() gives each stepper
 * its list and opening index as the skin attaches it, and accepted() reads the steppers' values.
 * The order of the lists matters, because the opening index is computed from the time and not
 * searched for.
 */
#include "os/ui/control/TimeSelector.h"

#include "os/ui/control/VerticalStepper.h"
#include "os/ui/control/date/TimeSelectorSkin.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

namespace os::ui::control {

RT_DEFINE_CLASS(TimeSelector, "os.ui.control::TimeSelector", b)
{
    b.base<SelectorPopUp>()
        .property("time", &TimeSelector::time, &TimeSelector::setTime)
        .property("hoursArray", &TimeSelector::hoursArray)
        .property("minutesArray", &TimeSelector::minutesArray)
        .property("secondsArray", &TimeSelector::secondsArray)
        .property("ampmArray", &TimeSelector::ampmArray);
}

namespace {

rt::IListPtr records(std::initializer_list<std::pair<QString, rt::Value>> entries)
{
    auto list = rt::ArrayList::create();
    for (const auto& [label, data] : entries)
        list->addItem(rt::Value(rt::PlainObject::create({{"label", label}, {"data", data}})));
    return list;
}

// "00" … "59", each entry's data its own label (the stepper reads it as its number).
rt::IListPtr sixty()
{
    auto list = rt::ArrayList::create();
    for (int i = 0; i < 60; ++i) {
        const QString label = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        list->addItem(rt::Value(rt::PlainObject::create({{"label", label}, {"data", label}})));
    }
    return list;
}

} // namespace

TimeSelector::TimeSelector()
    : m_time(rt::Date::create()),
      m_minutesArray(sixty()),
      m_secondsArray(sixty()),
      m_ampmArray(records({{QStringLiteral("AM"), rt::Value(0)}, {QStringLiteral("PM"), rt::Value(1)}}))
{
    // "12" stands first so that an entry's index equals the hour modulo 12: index 0 is "12", index
    // 11 is "11".
    auto hours = rt::ArrayList::create();
    hours->addItem(rt::Value(rt::PlainObject::create({{"label", "12"}, {"data", 12}})));
    for (int h = 1; h < 12; ++h)
        hours->addItem(rt::Value(rt::PlainObject::create({{"label", QString::number(h)}, {"data", h}})));
    m_hoursArray = hours;
    for (const QString& part : {HOURS_STEPPER, MINUTES_STEPPER, SECONDS_STEPPER, AMPM_STEPPER})
        declareSkinPart(part, true);
    setStyle(QStringLiteral("skinClass"), date::TimeSelectorSkin::staticClass().value());
}

TimeSelector::~TimeSelector() = default;

void TimeSelector::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SelectorPopUp::partAdded(partName, instance);
    // A null time opens on the present moment. The time is read as each part is attached, so
    // setTime() has to come before that; a later call moves no stepper.
    const QTime opening = (m_time ? m_time->toDateTime() : rt::Date::create()->toDateTime()).time();
    const int hour = opening.hour();
    const auto stepper = std::dynamic_pointer_cast<VerticalStepper>(instance);
    if (partName == HOURS_STEPPER) {
        stepper->setData(m_hoursArray);
        // 00:30 gives index 0 ("12") and 13:05 gives index 1 ("1"); the AM/PM stepper tells the
        // two halves of the day apart.
        stepper->setIndex(hour < 12 ? hour : hour - 12);
    } else if (partName == MINUTES_STEPPER) {
        stepper->setData(m_minutesArray);
        stepper->setIndex(opening.minute());
    } else if (partName == SECONDS_STEPPER) {
        stepper->setData(m_secondsArray);
        stepper->setIndex(opening.second());
    } else if (partName == AMPM_STEPPER) {
        stepper->setData(m_ampmArray);
        stepper->setIndex(hour < 12 ? 0 : 1);
    }
}

rt::Value TimeSelector::accepted() const
{
    int hour = partAs<VerticalStepper>(HOURS_STEPPER)->value();
    const int pm = partAs<VerticalStepper>(AMPM_STEPPER)->value();
    // 12 AM becomes hour 0 and 12 PM stays 12. Otherwise PM adds 12, so 3 PM is 15, while 3 AM
    // stays 3.
    if (pm == 0 && hour == 12)
        hour = 0;
    else if (pm == 1 && hour < 12)
        hour += 12;
    // The date is taken when the choice is accepted, so the day carried by the opening time is
    // dropped.
    const QDate today = rt::Date::create()->toDateTime().date();
    const QTime chosen(hour, partAs<VerticalStepper>(MINUTES_STEPPER)->value(),
                       partAs<VerticalStepper>(SECONDS_STEPPER)->value());
    return rt::Value(rt::Date::fromDateTime(QDateTime(today, chosen)));
}

} // namespace os::ui::control
