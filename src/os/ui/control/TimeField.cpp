/*
 * Keeps a time and writes it as text into the skin's input part during the property pass, however
 * the time and the part arrive.
 */
#include "os/ui/control/TimeField.h"

#include "rt/core/Class.h"
#include "rt/dates/DateFormatter.h"
#include "tk/controls/TextInput.h"

namespace os::ui::control {

RT_DEFINE_CLASS(TimeField, "os.ui.control::TimeField", b)
{
    b.base<tk::SkinnableComponent>()
        .property("time", &TimeField::time, &TimeField::setTime)
        .property("input", &TimeField::input);
}

TimeField::TimeField()
{
    declareSkinPart(INPUT, true);
}

TimeField::~TimeField() = default;

void TimeField::setTime(const rt::DatePtr& time)
{
    if (assign(m_time, time, QStringLiteral("time"), tk::Invalidation::Properties))
        m_timeChanged = true;
}

std::shared_ptr<tk::TextInput> TimeField::input() const
{
    return partAs<tk::TextInput>(INPUT);
}

void TimeField::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    tk::SkinnableComponent::partAdded(partName, instance);
    if (partName == INPUT) {
        // A newly attached input does not show the time yet, so the text is marked as due even
        // though the time is the same.
        m_timeChanged = true;
        invalidateProperties();
    }
}

void TimeField::commitProperties()
{
    tk::SkinnableComponent::commitProperties();
    const auto field = input();
    // Without an input the flag stays set, so a time given before the skin exists is written once
    // partAdded() asks for another pass.
    if (!m_timeChanged || !field)
        return;
    m_timeChanged = false;
    field->setText(rt::DateFormatter(TIME_PATTERN).format(m_time));
}

} // namespace os::ui::control
