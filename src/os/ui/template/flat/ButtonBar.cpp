#include "os/ui/template/flat/ButtonBar.h"

#include "rt/core/Array.h"
#include "rt/core/Class.h"

namespace os::ui::template_::flat {

RT_DEFINE_CLASS(ButtonBar, "os.ui.template.flat::ButtonBar", b)
{
    b.base<tk::TabBar>()
        .property("dataProvider", &ButtonBar::dataProvider, &ButtonBar::setDataProvider)
        .property("labelField", &ButtonBar::labelField, &ButtonBar::setLabelField)
        .property("selectedItem", &ButtonBar::selectedItem);
}

ButtonBar::ButtonBar() = default;

void ButtonBar::setDataProvider(const rt::Value& dataProvider)
{
    m_dataProvider = dataProvider;
    showItems();
}

void ButtonBar::setLabelField(const QString& field)
{
    m_labelField = field;
    showItems();
}

rt::Value ButtonBar::selectedItem() const
{
    const auto items = m_dataProvider.as<rt::Array>();
    if (!items || selectedIndex() < 0 || selectedIndex() >= items->length())
        return rt::Value::null();
    return items->at(selectedIndex());
}

void ButtonBar::showItems()
{
    QStringList labels;
    if (const auto items = m_dataProvider.as<rt::Array>())
        for (const rt::Value& item : *items)
            labels << (item.isObject() ? item.get(m_labelField).toString() : item.toString());
    setLabels(labels);
}

} // namespace os::ui::template_::flat
