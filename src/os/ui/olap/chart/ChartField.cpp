/*
 * Holds the settings of one chart field and carries them to and from XML. Setters go through
 * Changes so that listeners hear of a change, and unmarshal() uses those setters, so reading
 * announces changes as well. Both XML methods let the attribute base class do its part first and
 * then add their own attributes.
 */
#include "os/ui/olap/chart/ChartField.h"

#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::olap::chart {

using util::Changes;

RT_DEFINE_INTERFACE(IChartField, "os.ui.olap.chart::IChartField", b)
{
    b.implements<kernel::lang::IAttribute>();
}

// The data type is a property of this class and not of IChartField, so code holding the interface
// cannot reach it directly.
RT_DEFINE_CLASS(ChartField, "os.ui.olap.chart::ChartField", b)
{
    b.base<kernel::lang::Attribute>()
        .implements<IChartField>()
        .property("dataType", &ChartField::dataType, &ChartField::setDataType)
        .property("title", &ChartField::title, &ChartField::setTitle)
        .property("color", &ChartField::color, &ChartField::setColor)
        .property("visible", &ChartField::visible, &ChartField::setVisible);
}

ChartField::ChartField() = default;

ChartField::~ChartField() = default;

void ChartField::setDataType(const QString& dataType)
{
    Changes::propertyChange(*this, m_dataType, dataType, QStringLiteral("dataType"));
}

// With label "Sales" and no title, the first read stores "Sales", and a later label "Revenue"
// leaves the title alone. The store bypasses setTitle(), so nothing is announced. While the label
// is empty too, the next read tries again.
QString ChartField::title() const
{
    // The first read of an unset title fixes it to the label of that moment.
    if (m_title.isEmpty())
        m_title = label();
    return m_title;
}

void ChartField::setTitle(const QString& title)
{
    Changes::propertyChange(*this, m_title, title, QStringLiteral("title"));
}

void ChartField::setColor(const rt::Value& color)
{
    Changes::propertyChange(*this, m_color, color, QStringLiteral("color"));
}

void ChartField::setVisible(bool visible)
{
    Changes::propertyChange(*this, m_visible, visible, QStringLiteral("visible"));
}

void ChartField::marshal(const rt::XmlPtr& xml)
{
    Attribute::marshal(xml);
    if (!xml)
        return;
    if (!m_dataType.isEmpty())
        xml->setAttribute(QStringLiteral("dataType"), m_dataType);
    // Reading through title() means that writing a field also fixes an unset title to its label.
    if (const QString text = title(); !text.isEmpty())
        xml->setAttribute(QStringLiteral("title"), text);
    // Null, 0 and empty text count as no colour and are not written.
    if (!m_color.isNullish() && !m_color.looseEquals(rt::Value(0)) && !m_color.toString().isEmpty())
        xml->setAttribute(QStringLiteral("color"), m_color.toString());
    // A hidden series says so, so that it reads back hidden.
    xml->setAttribute(QStringLiteral("visible"), m_visible ? QStringLiteral("true") : QStringLiteral("false"));
}

void ChartField::unmarshal(const rt::XmlPtr& xml)
{
    Attribute::unmarshal(xml);
    if (!xml)
        return;
    if (const QString text = xml->attribute(QStringLiteral("dataType")); !text.isEmpty())
        setDataType(text);
    if (const QString text = xml->attribute(QStringLiteral("title")); !text.isEmpty())
        setTitle(text);
    // The colour comes back as text, even if it was set as a number before writing.
    if (const QString text = xml->attribute(QStringLiteral("color")); !text.isEmpty())
        setColor(rt::Value(text));
    // Writers before hidden series only ever wrote "true".
    if (const QString text = xml->attribute(QStringLiteral("visible")); !text.isEmpty())
        setVisible(text != u"false");
}

} // namespace os::ui::olap::chart
