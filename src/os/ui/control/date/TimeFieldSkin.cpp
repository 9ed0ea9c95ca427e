/*
 * Reuses the input and glyph row of DateFieldSkin but sends the glyph's click to a time selector,
 * by overriding openSelector(). The open selector is held in m_timeSelector, apart from the base's
 * own pointer, so dateSelector() stays null on that path.
 */
#include "os/ui/control/date/TimeFieldSkin.h"

#include "os/ui/control/TimeField.h"
#include "os/ui/control/TimeSelector.h"
#include "os/ui/control/date/TimeSelectorSkin.h"
#include "rt/core/Class.h"
#include "tk/events/PopUpEvent.h"

namespace os::ui::control::date {

RT_DEFINE_CLASS(TimeFieldSkin, "os.ui.control.date::TimeFieldSkin", b)
{
    b.base<DateFieldSkin>();
}

TimeFieldSkin::TimeFieldSkin() : DateFieldSkin(true, TimeSelectorSkin::CLOCK_GLYPH) {}
TimeFieldSkin::~TimeFieldSkin() = default;

void TimeFieldSkin::showTimeSelector()
{
    auto selector = rt::make<TimeSelector>();
    // A host without a time leaves the selector at its initial one.
    if (const auto* field = dynamic_cast<TimeField*>(hostComponent()); field && field->time())
        selector->setTime(field->time());
    selector->addEventListener(tk::PopUpEvent::CLOSE, rt::Listener(this, &TimeFieldSkin::timeSelectorCloseHandler));
    m_timeSelector = selector;
    selector->open(self<tk::DisplayObject>(), true);
}

void TimeFieldSkin::timeSelectorCloseHandler(const rt::EventPtr& event)
{
    const auto close = std::static_pointer_cast<tk::PopUpEvent>(event);
    // Clears the member first; the local pointer keeps the selector alive while the listener comes
    // off.
    if (const auto selector = std::exchange(m_timeSelector, nullptr))
        selector->removeEventListener(tk::PopUpEvent::CLOSE,
                                      rt::Listener(this, &TimeFieldSkin::timeSelectorCloseHandler));
    // A close without commit leaves the field's time untouched.
    if (close->commit)
        if (auto* field = dynamic_cast<TimeField*>(hostComponent()))
            field->setTime(close->data.as<rt::Date>());
}

} // namespace os::ui::control::date
