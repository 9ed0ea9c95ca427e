/*
 * Adds selection by value to the toolkit's combo box. The setters for the value and the list only
 * record what changed and invalidate; commitProperties then does the matching once, so value and
 * list may be set in either order before the pass. When no item fits, the text input carries the
 * requested value instead.
 */
#include "os/ui/control/ComboBox.h"

#include "rt/core/Class.h"
#include "rt/log/Log.h"
#include "tk/controls/TextInput.h"

namespace os::ui::control {

RT_DEFINE_CLASS(ComboBox, "os.ui.control::ComboBox", b)
{
    b.base<tk::ComboBox>()
        .property("valueField", &ComboBox::valueField, &ComboBox::setValueField)
        .property("autoSelectFirstItem", &ComboBox::autoSelectFirstItem, &ComboBox::setAutoSelectFirstItem)
        .property("selectedValue", &ComboBox::selectedValue, &ComboBox::setSelectedValue);
}

namespace {
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("ComboBox"));
    return log;
}
} // namespace

ComboBox::ComboBox() = default;

ComboBox::~ComboBox() = default;

void ComboBox::setAutoSelectFirstItem(bool select)
{
    assign(m_selection.autoSelectFirstItem, select, QStringLiteral("autoSelectFirstItem"),
           tk::Invalidation::Properties);
}

rt::Value ComboBox::selectedValue() const
{
    // An index below zero means no item is selected, so the text is the value; without a text
    // input the result is an empty rt::Value.
    if (selectedIndex() < 0) {
        const auto field = textInput();
        return field ? rt::Value(field->text()) : rt::Value();
    }
    return m_selection.valueOf(selectedItem());
}

void ComboBox::setSelectedValue(const rt::Value& value)
{
    m_selection.requested = value;
    m_selection.valueChanged = true;
    invalidateProperties();
}

void ComboBox::setDataProvider(const rt::IListPtr& list)
{
    // A new list can hold a value that the old one lacked, so the matching has to run again even
    // though the request is the same.
    tk::ComboBox::setDataProvider(list);
    m_selection.listChanged = true;
    invalidateProperties();
}

void ComboBox::commitProperties()
{
    // An empty result leaves the index alone. The match comes first because both branches below
    // depend on whether an item is selected.
    if (const std::optional<int> index = m_selection.match(dataProvider()))
        setSelectedIndex(*index);
    const bool items = dataProvider() && dataProvider()->length() > 0;
    if (m_selection.requestsNothing()) {
        if (items && selectedIndex() < 0 && m_selection.autoSelectFirstItem)
            setSelectedIndex(0);
    } else if (const auto field = textInput(); field && selectedIndex() < 0) {
        // The value is shown as text and is read back as text: a requested number 7 that no item
        // holds puts "7" in the field, and selectedValue() then returns the string "7".
        const QString typed = m_selection.requested.toString();
        logger().debug(QStringLiteral("comboBox.commitProperties: 没有发现匹配的项目,显示用户输入的值{0}"), typed);
        field->setText(typed);
    }
    tk::ComboBox::commitProperties();
}

} // namespace os::ui::control
