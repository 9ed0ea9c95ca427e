/*
 * Opens a date selector in a pop-up when the field's input is tapped and carries the outcome back
 * to the field. The pop-up member doubles as the open flag: showDateSelector sets it, inputClicked
 * tests it and the close handler clears it.
 */
#include "os/mobile/control/date/DateFieldSkin.h"

#include "os/mobile/control/date/DateSelector.h"
#include "os/mobile/control/date/DateSelectorPopUp.h"
#include "os/ui/control/DateField.h"
#include "rt/core/Class.h"
#include "tk/controls/TextInput.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/PopUpEvent.h"

namespace os::mobile::control::date {

RT_DEFINE_CLASS(DateFieldSkin, "os.mobile.control.date::DateFieldSkin", b)
{
    b.base<ui::control::date::DateFieldSkin>();
}

DateFieldSkin::DateFieldSkin() : ui::control::date::DateFieldSkin(false) {}

DateFieldSkin::~DateFieldSkin() = default;

void DateFieldSkin::createChildren()
{
    ui::control::date::DateFieldSkin::createChildren();
    input()->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &DateFieldSkin::inputClicked));
}

void DateFieldSkin::inputClicked(const rt::EventPtr&)
{
    // Further taps while a pop-up is held do nothing, so a second one is not stacked on the first.
    if (!m_popUp)
        showDateSelector();
}

void DateFieldSkin::showDateSelector()
{
    m_dp = rt::make<DateSelector>();
    // The selector moves its date in place: it works on a copy of the field's.
    if (const auto* field = dynamic_cast<ui::control::DateField*>(hostComponent()); field && field->date())
        m_dp->setSelectedDate(rt::Date::create(field->date()->time()));
    m_popUp = rt::make<DateSelectorPopUp>(m_dp);
    // Listening starts before the pop-up opens, so no close can come unheard.
    m_popUp->addEventListener(tk::PopUpEvent::CLOSE, rt::Listener(this, &DateFieldSkin::dateSelectorCloseHandler));
    m_popUp->open(self<tk::DisplayObject>(), true);
}

void DateFieldSkin::dateSelectorCloseHandler(const rt::EventPtr& event)
{
    const auto close = std::static_pointer_cast<tk::PopUpEvent>(event);
    // The member is emptied first, while the local pointer keeps the pop-up alive until its
    // listener is removed.
    if (const auto popUp = std::exchange(m_popUp, nullptr))
        popUp->removeEventListener(tk::PopUpEvent::CLOSE, rt::Listener(this, &DateFieldSkin::dateSelectorCloseHandler));
    // Without commit the field is not touched.
    if (close->commit)
        if (auto* field = dynamic_cast<ui::control::DateField*>(hostComponent()))
            field->setDate(close->data.as<rt::Date>());
    m_dp = nullptr;
}

} // namespace os::mobile::control::date
