/*
 * Adds a mode and an index to a meta value and carries both to and from XML attributes. Setters
 * hand the field and its new value to ChangeNotifier, and unmarshal() uses the same setters, so
 * loading a parameter changes it in the same way as a caller would.
 */
#include "os/kernel/lang/Parameter.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "rt/core/Class.h"

namespace os::kernel::lang {

using event::ChangeNotifier;

RT_DEFINE_CLASS(Parameter, "os.kernel.lang::Parameter", b)
{
    b.base<MetaValue>()
        .implements<IParameter>()
        .property("mode", &Parameter::mode, &Parameter::setMode)
        .property("index", &Parameter::index, &Parameter::setIndex)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<Parameter>(); });
}

Parameter::Parameter(const QString& name, const rt::Value& value, const rt::Value& type, const QString& mode)
    : MetaValue(name, value, type), m_mode(mode)
{
}

Parameter::~Parameter() = default;

QString Parameter::classType() const
{
    return PARAMETER;
}

void Parameter::setMode(const QString& mode)
{
    ChangeNotifier::propertyChange(*this, m_mode, mode, QStringLiteral("mode"));
}

void Parameter::setIndex(int index)
{
    ChangeNotifier::propertyChange(*this, m_index, index, QStringLiteral("index"));
}

// The base writes first, then the two attributes are added to the same element. The index is
// written even when it is 0.
void Parameter::marshal(const rt::XmlPtr& xml)
{
    MetaValue::marshal(xml);
    if (!m_mode.isEmpty())
        xml->setAttribute(QStringLiteral("mode"), m_mode);
    xml->setAttribute(QStringLiteral("index"), QString::number(m_index));
}

// A missing or empty attribute leaves the present mode or index untouched. The index text is
// turned into a number and then into a 32-bit integer, so "2" gives 2.
void Parameter::unmarshal(const rt::XmlPtr& xml)
{
    MetaValue::unmarshal(xml);
    if (const QString text = xml->attribute(QStringLiteral("mode")); !text.isEmpty())
        setMode(text);
    if (const QString text = xml->attribute(QStringLiteral("index")); !text.isEmpty())
        setIndex(rt::toInt32(rt::stringToNumber(text)));
}

} // namespace os::kernel::lang
