/*
 * Puts two date fields around a separator label and keeps no dates of its own. The getters and
 * text() read the fields each time, so a date picked inside a field shows up in them without any
 * syncing. Both setters go through setDateOf(), which writes the field and announces the change on
 * the group.
 */
#include "os/ui/control/PeriodField.h"

#include "os/ui/control/DateField.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "tk/text/Label.h"

namespace os::ui::control {

RT_DEFINE_CLASS(PeriodField, "os.ui.control::PeriodField", b)
{
    b.base<tk::HGroup>()
        .property("beginDateField", &PeriodField::beginDateField)
        .property("endDateField", &PeriodField::endDateField)
        .property("beginDate", &PeriodField::beginDate, &PeriodField::setBeginDate)
        .property("endDate", &PeriodField::endDate, &PeriodField::setEndDate)
        .property("text", &PeriodField::text);
}

PeriodField::PeriodField()
    : m_beginDateField(rt::make<DateField>()), m_separator(rt::make<tk::Label>()), m_endDateField(rt::make<DateField>())
{
    setVerticalAlign(QStringLiteral("middle"));
    m_separator->setText(SEPARATOR);
    addElement(m_beginDateField);
    addElement(m_separator);
    addElement(m_endDateField);
}

PeriodField::~PeriodField() = default;

rt::DatePtr PeriodField::beginDate() const
{
    return m_beginDateField->date();
}

void PeriodField::setBeginDate(const rt::DatePtr& date)
{
    setDateOf(*m_beginDateField, date, QStringLiteral("beginDate"));
}

rt::DatePtr PeriodField::endDate() const
{
    return m_endDateField->date();
}

void PeriodField::setEndDate(const rt::DatePtr& date)
{
    setDateOf(*m_endDateField, date, QStringLiteral("endDate"));
}

void PeriodField::setDateOf(DateField& field, const rt::DatePtr& date, const QString& property)
{
    // The old date is read before the write because the event carries both. Pointers are compared,
    // not times: another object for the same moment counts as a change, while null over null
    // returns early.
    const rt::DatePtr old = field.date();
    if (old == date)
        return;
    field.setDate(date);
    // The event is built only when somebody would hear it.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(
            rt::PropertyChangeEvent::createUpdateEvent(toValue(), property, rt::toValue(old), rt::toValue(date)));
}

QString PeriodField::text() const
{
    // With neither date set, the result is "null-null".
    const auto shown = [](const rt::DatePtr& date) { return date ? date->toString() : QStringLiteral("null"); };
    return shown(beginDate()) + SEPARATOR + shown(endDate());
}

} // namespace os::ui::control
