/*
 * Holds the texts that describe a chart's category axis and tells listeners when one changes. The
 * setters store a new value first and then call changed(), so a listener such as CartesianChart
 * reads the new text when it lays out and paints again.
 */
#include "tk/charts/CategoryAxis.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(CategoryAxis, "tk.charts::CategoryAxis", b)
{
    b.base<rt::EventDispatcher>()
        .property("categoryField", &CategoryAxis::categoryField, &CategoryAxis::setCategoryField)
        .property("displayName", &CategoryAxis::displayName, &CategoryAxis::setDisplayName)
        .property("title", &CategoryAxis::title, &CategoryAxis::setTitle);
}

CategoryAxis::CategoryAxis() = default;

CategoryAxis::~CategoryAxis() = default;

void CategoryAxis::setCategoryField(const QString& field)
{
    // Setting the same text again raises no event and so causes no repaint.
    if (field != m_categoryField) {
        m_categoryField = field;
        changed();
    }
}

void CategoryAxis::setDisplayName(const QString& name)
{
    if (name != m_displayName) {
        m_displayName = name;
        changed();
    }
}

void CategoryAxis::setTitle(const QString& title)
{
    if (title != m_title) {
        m_title = title;
        changed();
    }
}

void CategoryAxis::changed()
{
    // The event object is made just when someone listens.
    if (hasEventListener(AXIS_CHANGE))
        dispatchEvent(rt::makeEvent<rt::Event>(AXIS_CHANGE));
}

} // namespace tk
