/*
 * Puts a mobile date selector inside the shared selector pop-up and gives that pop-up its look.
 * The constructor makes the selector the pop-up's element, and accepted() reads the selector's
 * date when it is called, so it reflects the taps made so far.
 */
#include "os/mobile/control/date/DateSelectorPopUp.h"

#include "os/mobile/control/date/DateSelector.h"
#include "os/ui/control/date/DateFieldSkin.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/layouts/VerticalLayout.h"

namespace os::mobile::control::date {

RT_DEFINE_CLASS(DateSelectorPopUp, "os.mobile.control.date::DateSelectorPopUp", b)
{
    b.base<ui::control::SelectorPopUp>();
}

RT_DEFINE_CLASS(DateSelectorPopUpSkin, "os.mobile.control.date::DateSelectorPopUpSkin", b)
{
    b.base<ui::control::date::SelectorSkin>();
}

// A null argument is replaced by a new selector, so m_selector is set from here on and accepted()
// can use it unchecked.
DateSelectorPopUp::DateSelectorPopUp(std::shared_ptr<DateSelector> selector)
    : m_selector(selector ? std::move(selector) : rt::make<DateSelector>())
{
    setStyle(QStringLiteral("skinClass"), DateSelectorPopUpSkin::staticClass().value());
    addElement(m_selector);
}

DateSelectorPopUp::~DateSelectorPopUp() = default;

rt::Value DateSelectorPopUp::accepted() const
{
    return rt::Value(m_selector->selectedDate());
}

DateSelectorPopUpSkin::DateSelectorPopUpSkin() = default;
DateSelectorPopUpSkin::~DateSelectorPopUpSkin() = default;

QString DateSelectorPopUpSkin::glyph() const
{
    return ui::control::date::DateFieldSkin::CALENDAR_GLYPH;
}

tk::IVisualElementPtr DateSelectorPopUpSkin::createBody()
{
    auto content = rt::make<tk::Group>();
    content->setId(QStringLiteral("contentGroup"));
    content->setLayout(rt::make<tk::VerticalLayout>());
    return content;
}

} // namespace os::mobile::control::date
