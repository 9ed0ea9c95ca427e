/*
 * Fills a form row in two steps: dataChanged picks the list to follow and writes the caption, then
 * showValue writes the value text and its colour. Both may run before the labels exist, so each
 * tests its label first, and createChildren calls dataChanged once more when all is built. A
 * change inside a followed list comes in through listChanged and redoes only the value part.
 */
#include "os/mobile/control/form/FormItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/util/DateUtils.h"
#include "os/mobile/control/form/Form.h"
#include "os/mobile/control/form/FormItemVO.h"
#include "rt/collections/CollectionEvent.h"
#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "tk/containers/HGroup.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Line.h"
#include "tk/text/Label.h"

namespace os::mobile::control::form {

using kernel::util::DateUtils;

RT_DEFINE_CLASS(FormItemRenderer, "os.mobile.control.form::FormItemRenderer", b)
{
    b.base<tk::ItemRenderer>()
        .property("gr", &FormItemRenderer::gr)
        .property("lab1", &FormItemRenderer::lab1)
        .property("lab2", &FormItemRenderer::lab2)
        .property("valueDisplay", &FormItemRenderer::valueDisplay);
}

namespace {
constexpr double PADDING = 12;
constexpr std::uint32_t SEPARATOR_COLOR = 0xE0E0E0;

rt::IListPtr listOf(const rt::Value& value)
{
    return value.as<rt::IList>();
}

// A list is tried first, then a plain array. A value that is neither counts 0, so a "collection"
// item holding the text "abc" shows "0".
int countOf(const rt::Value& value)
{
    if (const auto list = listOf(value))
        return list->length();
    if (const auto array = value.as<rt::Array>())
        return static_cast<int>(array->length());
    return 0;
}
} // namespace

FormItemRenderer::FormItemRenderer()
{
    setMinHeight(MIN_HEIGHT);
    setPercentWidth(100);
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &FormItemRenderer::clickHandler));
}

FormItemRenderer::~FormItemRenderer()
{
    // The list can outlive the row, so the listener is taken off here.
    watchList(nullptr);
}

void FormItemRenderer::createChildren()
{
    tk::ItemRenderer::createChildren();
    m_gr = rt::make<tk::HGroup>();
    m_gr->setPercentWidth(100);
    m_gr->setPercentHeight(100);
    m_gr->setVerticalAlign(QStringLiteral("middle"));
    m_gr->setPaddings(PADDING, 0, PADDING, 0);
    m_lab1 = rt::make<tk::Label>();
    m_lab1->setStyle(QStringLiteral("fontSize"), 16);
    m_lab2 = rt::make<tk::Label>();
    // The empty group takes the width left over, which pushes the value text to the right edge.
    m_spacer = rt::make<tk::Group>();
    m_spacer->setPercentWidth(100);
    m_valueDisplay = rt::make<tk::Label>();
    m_valueDisplay->setStyle(QStringLiteral("fontSize"), 15);
    m_valueDisplay->setMaxDisplayedLines(1);
    for (const tk::IVisualElementPtr element :
         std::initializer_list<tk::IVisualElementPtr>{m_lab1, m_lab2, m_spacer, m_valueDisplay})
        m_gr->addElement(element);
    addElement(m_gr);
    m_separator = rt::make<tk::Line>();
    m_separator->setXFrom(0);
    m_separator->setXTo(1);
    m_separator->setPercentWidth(100);
    m_separator->setBottom(0);
    m_separator->setStroke(rt::make<tk::SolidColorStroke>(SEPARATOR_COLOR));
    addElement(m_separator);
    // An item given before this point found no labels to write to; this call shows it now.
    dataChanged();
}

QString FormItemRenderer::valueText(const rt::Value& item)
{
    const auto vo = item.as<FormItemVO>();
    if (!vo)
        return {};
    const rt::Value value = vo->value();
    // Tested before the type, so the number 0 gives the placeholder and not the text "0".
    if (!value.toBoolean())
        return NO_VALUE;
    const QString type = vo->type().toLower();
    // A real date is formatted as a date whatever the item's type says; only texts need the type
    // "date" below.
    if (const auto date = value.as<rt::Date>())
        return DateUtils::formatDate(date);
    if (value.isString() && type == u"date")
        return DateUtils::formatDate(DateUtils::parseDate(value.stringValue()));
    if (type == u"collection")
        return QString::number(countOf(value));
    return value.toString();
}

void FormItemRenderer::dataChanged()
{
    const auto vo = data().as<FormItemVO>();
    // Any other type passes null, which also drops the list of the item the row showed before. A
    // plain array gives null too: it is counted, but not listened to.
    watchList(vo && vo->type().toLower() == u"collection" ? listOf(vo->value()) : nullptr);
    if (m_lab1)
        m_lab1->setText(vo ? vo->label() : QString());
    showValue();
}

void FormItemRenderer::showValue()
{
    if (!m_valueDisplay)
        return;
    const auto vo = data().as<FormItemVO>();
    // The same test as in valueText, made on the value and not on the text, so a date text that
    // does not read is blank but not counted as empty.
    const bool empty = !vo || !vo->value().toBoolean();
    m_valueDisplay->setText(valueText(data()));
    m_valueDisplay->setStyle(QStringLiteral("color"), empty ? NO_VALUE_COLOR : VALUE_COLOR);
}

void FormItemRenderer::watchList(const rt::IListPtr& list)
{
    // Returning here for the same list avoids taking the listener off and adding it again each
    // time the data is refreshed.
    if (list == m_watched)
        return;
    // Built anew on each call: removal relies on two listeners with the same object and method
    // being equal.
    const rt::Listener listener(this, &FormItemRenderer::listChanged);
    if (m_watched)
        m_watched->removeEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    m_watched = list;
    if (m_watched)
        m_watched->addEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener, false, 0, true);
}

void FormItemRenderer::listChanged(const rt::EventPtr& /*event*/)
{
    showValue();
}

void FormItemRenderer::clickHandler(const rt::EventPtr& /*event*/)
{
    // A row without an owner, or with one that cannot dispatch events, ignores the tap.
    if (auto* owner = dynamic_cast<rt::EventDispatcher*>(this->owner()))
        owner->dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(Form::ITEM_CLICK, data()));
}

} // namespace os::mobile::control::form
