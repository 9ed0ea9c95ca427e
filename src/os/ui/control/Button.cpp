/*
 * Binds the toolkit button to a controller and lets it step through a list. A release moves the
 * index, the index change asks for a commit, and commitProperties copies the current item's icon
 * and label onto the button before the toolkit commits. Reads and writes of the current item pass
 * through holdsIndex, so the index itself may lie outside the list.
 */
#include "os/ui/control/Button.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/ui/control/ButtonController.h"
#include "rt/core/Class.h"

namespace os::ui::control {

namespace {
const QString ICON_ELEMENT = QStringLiteral("iconElement");
} // namespace

RT_DEFINE_CLASS(Button, "os.ui.control::Button", b)
{
    b.base<tk::Button>()
        .implements<mvc::view::IDisplay>()
        .implements<mvc::view::IItemRenderer>()
        .property("dataProvider", &Button::dataProvider, &Button::setDataProvider)
        .property("selectedIndex", &Button::selectedIndex, &Button::setSelectedIndex)
        .property("selectedItem", &Button::selectedItem, &Button::setSelectedItem)
        .property("layout", &Button::layout, &Button::setLayout)
        .property("iconElement", &Button::iconElement, &Button::setIconElement);
    // Properties shared by the bound controls come from the table's rows for carrier B rather than
    // from the list above.
    mvc::view::ForwardingTable::instance().describe(b, mvc::view::carriers::B);
}

Button::Button()
{
    declareSkinPart(ICON_ELEMENT);
}

Button::~Button() = default;

mvc::controller::IControllerPtr Button::createController()
{
    // The button hands itself over as the view, so the new controller has no need to create one.
    return rt::make<ButtonController>(toValue());
}

void Button::dispatchChange(const QString& type, const rt::Value& oldValue, const rt::Value& newValue)
{
    dispatchEvent(rt::makeEvent<kernel::event::ChangeEvent>(type, false, false, QString(), rt::Value::null(), oldValue,
                                                            newValue, toValue()));
}

void Button::setDataProvider(const rt::IListPtr& list)
{
    if (list == m_dataProvider)
        return;
    // The index is not fitted to the new list; holdsIndex checks the range afresh at each use.
    const rt::IListPtr old = std::exchange(m_dataProvider, list);
    dispatchChange(DATA_PROVIDER_CHANGE, rt::toValue(old), rt::toValue(list));
}

void Button::setSelectedIndex(int index)
{
    // Any index is accepted. One outside the list, such as 3 in a list of 3, makes selectedItem
    // null.
    if (index == m_selectedIndex)
        return;
    const int old = std::exchange(m_selectedIndex, index);
    invalidateProperties();
    dispatchChange(SELECTION_CHANGE, rt::Value(old), rt::Value(index));
}

bool Button::holdsIndex() const
{
    return m_dataProvider && m_selectedIndex >= 0 && m_selectedIndex < m_dataProvider->length();
}

rt::Value Button::selectedItem() const
{
    return holdsIndex() ? m_dataProvider->getItemAt(m_selectedIndex) : rt::Value::null();
}

void Button::setSelectedItem(const rt::Value& item)
{
    if (!holdsIndex())
        return;
    // setItemAt hands back the replaced item, which serves as the event's old value. There is no
    // equality test: writing the same item again also asks for a commit and raises the event.
    const rt::Value old = m_dataProvider->setItemAt(item, m_selectedIndex);
    invalidateProperties();
    dispatchChange(SELECTION_CHANGE, old, item);
}

void Button::setLayout(const tk::LayoutBasePtr& layout)
{
    if (layout == m_layout)
        return;
    const tk::LayoutBasePtr old = std::exchange(m_layout, layout);
    dispatchPropertyChange(QStringLiteral("layout"), rt::toValue(old), rt::toValue(layout));
}

void Button::setIconElement(const tk::UIComponentPtr& element)
{
    m_iconElement = element;
}

void Button::commitProperties()
{
    // The current item shows itself before the toolkit's own commit.
    if (const rt::Value item = selectedItem(); const rt::Object* object = item.objectPtr()) {
        // Each property is tested on its own, so an item with just a label changes the caption and
        // keeps the present icon. An item that is no object, such as a text, changes neither.
        if (object->hasOwnProperty(QStringLiteral("icon")))
            setStyle(QStringLiteral("icon"), object->readProperty(QStringLiteral("icon")));
        if (object->hasOwnProperty(QStringLiteral("label")))
            setLabel(object->readProperty(QStringLiteral("label")).toString());
    }
    tk::Button::commitProperties();
}

void Button::buttonReleased()
{
    tk::Button::buttonReleased();
    // With three items the index runs -1, 0, 1, 2, 0. With an empty list it goes to 0, where
    // selectedItem is still null. The toolkit's own release handling comes first.
    if (m_dataProvider)
        setSelectedIndex(m_selectedIndex + 1 < m_dataProvider->length() ? m_selectedIndex + 1 : 0);
}

void Button::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    tk::Button::partAdded(partName, instance);
    // The skin's part replaces an element set earlier through setIconElement; a part that is no
    // UIComponent leaves null.
    if (partName == ICON_ELEMENT)
        m_iconElement = std::dynamic_pointer_cast<tk::UIComponent>(instance);
}

} // namespace os::ui::control
