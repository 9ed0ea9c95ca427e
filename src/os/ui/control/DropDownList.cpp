/*
 * Selects list items by value on top of the toolkit's list. Writing a value or a list only records
 * it in the shared selection state and asks for a commit pass; that pass matches the request
 * against the list current by then and hands the resulting index to the toolkit.
 */
#include "os/ui/control/DropDownList.h"

#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(DropDownList, "os.ui.control::DropDownList", b)
{
    b.base<tk::DropDownList>()
        .property("valueField", &DropDownList::valueField, &DropDownList::setValueField)
        .property("autoSelectFirstItem", &DropDownList::autoSelectFirstItem, &DropDownList::setAutoSelectFirstItem)
        .property("selectedValue", &DropDownList::selectedValue, &DropDownList::setSelectedValue)
        .property("selectedIndex", &DropDownList::selectedIndex, &DropDownList::setSelectedIndex);
}

DropDownList::DropDownList() = default;

DropDownList::~DropDownList() = default;

void DropDownList::setAutoSelectFirstItem(bool select)
{
    assign(m_selection.autoSelectFirstItem, select, QStringLiteral("autoSelectFirstItem"),
           tk::Invalidation::Properties);
}

rt::Value DropDownList::selectedValue() const
{
    if (selectedIndex() < 0)
        return rt::Value::null();
    // Undefined becomes null, so a caller sees one and the same value whether nothing is selected
    // or the selected item yields nothing.
    const rt::Value value = m_selection.valueOf(selectedItem());
    return value.isUndefined() ? rt::Value::null() : value;
}

void DropDownList::setSelectedValue(const rt::Value& value)
{
    const rt::Value old = selectedValue();
    if (value.strictEquals(old))
        return;
    m_selection.requested = value;
    m_selection.valueChanged = true;
    invalidateProperties();
    dispatchPropertyChange(QStringLiteral("selectedValue"), old, value);
}

void DropDownList::setSelectedIndex(int index)
{
    tk::DropDownList::setSelectedIndex(index);
    invalidateProperties();
}

void DropDownList::setDataProvider(const rt::IListPtr& list)
{
    tk::DropDownList::setDataProvider(list);
    m_selection.listChanged = true;
    invalidateProperties();
}

void DropDownList::commitProperties()
{
    // The toolkit's setter is called directly, because this class's own would invalidate the
    // properties again from inside the pass.
    if (const std::optional<int> index = m_selection.match(dataProvider()))
        tk::DropDownList::setSelectedIndex(*index);
    // Tested after the match, so a requested value that was found wins; an index still at -1 with
    // a non-empty list becomes 0.
    if (m_selection.autoSelectFirstItem && dataProvider() && dataProvider()->length() > 0 && selectedIndex() < 0)
        tk::DropDownList::setSelectedIndex(0);
    // The base pass runs last so that it works with the index chosen above.
    tk::DropDownList::commitProperties();
}

} // namespace os::ui::control
