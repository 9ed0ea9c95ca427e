/*
 * Lays out a text input and an optional glyph in a row, and runs the round trip to the selector. A
 * click on the glyph goes through the virtual openSelector(); the selector it opens is held in
 * m_selector until its close event brings the chosen date back to the host. A subclass can keep
 * the row and change only what the click opens.
 */
#include "os/ui/control/date/DateFieldSkin.h"

#include "os/ui/control/DateField.h"
#include "os/ui/control/DateSelector.h"
#include "os/ui/control/Icon.h"
#include "rt/core/Class.h"
#include "tk/controls/TextInput.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/PopUpEvent.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/states/State.h"
#include "tk/text/Fonts.h"

namespace os::ui::control::date {

namespace {
constexpr double GAP = 6;
constexpr double GLYPH_SIZE = 20;
constexpr std::uint32_t GLYPH_COLOR = 0x666666;
} // namespace

RT_DEFINE_CLASS(DateFieldSkin, "os.ui.control.date::DateFieldSkin", b)
{
    b.base<tk::Skin>().property("input", &DateFieldSkin::input);
}

DateFieldSkin::DateFieldSkin() : DateFieldSkin(true) {}

DateFieldSkin::DateFieldSkin(bool withIcon, QString glyph) : m_withIcon(withIcon), m_glyph(std::move(glyph))
{
    setStates({rt::make<tk::State>(QStringLiteral("disabled")), rt::make<tk::State>(QStringLiteral("normal"))});
    auto row = rt::make<tk::HorizontalLayout>();
    row->setGap(GAP);
    row->setVerticalAlign(QStringLiteral("middle"));
    setLayout(row);
}

DateFieldSkin::~DateFieldSkin() = default;

void DateFieldSkin::createChildren()
{
    tk::Skin::createChildren();
    m_input = rt::make<tk::TextInput>();
    m_input->setId(DateField::INPUT);
    m_input->setPercentWidth(100);
    addElement(m_input);
    // Without the glyph m_icon stays null and no click listener is added, so nothing in this class
    // calls openSelector().
    if (!m_withIcon)
        return;
    m_icon = rt::make<Icon>();
    m_icon->setFontFamily(tk::Fonts::ICON_FAMILY);
    m_icon->setFontSize(GLYPH_SIZE);
    m_icon->setText(m_glyph);
    m_icon->setStyle(QStringLiteral("color"), GLYPH_COLOR);
    m_icon->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &DateFieldSkin::iconClicked));
    addElement(m_icon);
}

void DateFieldSkin::iconClicked(const rt::EventPtr&)
{
    openSelector();
}

void DateFieldSkin::showDateSelector()
{
    auto selector = rt::make<DateSelector>();
    // With another kind of host, or a field that has no date, the selector keeps the date it was
    // made with.
    if (const auto* field = dynamic_cast<DateField*>(hostComponent()); field && field->date())
        selector->setDate(field->date());
    selector->addEventListener(tk::PopUpEvent::CLOSE, rt::Listener(this, &DateFieldSkin::dateSelectorCloseHandler));
    m_selector = selector;
    selector->open(self<tk::DisplayObject>(), true);
}

void DateFieldSkin::dateSelectorCloseHandler(const rt::EventPtr& event)
{
    // The cast is unchecked, so this handler may only be attached to events that are PopUpEvents.
    const auto close = std::static_pointer_cast<tk::PopUpEvent>(event);
    // The exchange clears m_selector at once, while the local pointer keeps the selector alive
    // until its listener is removed.
    if (const auto selector = std::exchange(m_selector, nullptr))
        selector->removeEventListener(tk::PopUpEvent::CLOSE,
                                      rt::Listener(this, &DateFieldSkin::dateSelectorCloseHandler));
    if (close->commit)
        if (auto* field = dynamic_cast<DateField*>(hostComponent()))
            field->setDate(close->data.as<rt::Date>());
}

} // namespace os::ui::control::date
