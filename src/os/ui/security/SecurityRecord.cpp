/*
 * Reads, writes and announces the type and label that the security records share. Reading and
 * writing both run the base class first and then handle the two attributes, with reading going
 * through the setters. Two further helpers serve the list reading in the header: one finds the
 * wrapper element, the other sends the list to listeners as it grows.
 */
#include "os/ui/security/SecurityRecord.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/lang/BindableObject.h"
#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"

namespace os::ui::security {

using util::XmlAttributes;

RT_DEFINE_CLASS(SecurityRecord, "os.ui.security::SecurityRecord", b)
{
    b.base<domain::ClassifiableDomainizable>()
        .property("type", &SecurityRecord::type, &SecurityRecord::setType)
        .property("label", &SecurityRecord::label, &SecurityRecord::setLabel);
}

namespace {
const QString TYPE = QStringLiteral("type");
const QString LABEL = QStringLiteral("label");
} // namespace

SecurityRecord::SecurityRecord() = default;
SecurityRecord::~SecurityRecord() = default;

void SecurityRecord::setType(const QString& type)
{
    util::Changes::propertyChange(*this, m_type, type, TYPE);
}

void SecurityRecord::setLabel(const QString& label)
{
    util::Changes::propertyChange(*this, m_label, label, LABEL);
}

rt::Value SecurityRecord::createProperties()
{
    return rt::toValue(rt::make<kernel::lang::BindableObject>());
}

void SecurityRecord::marshal(const rt::XmlPtr& xml)
{
    ClassifiableDomainizable::marshal(xml);
    XmlAttributes::writeText(xml, TYPE, type());
    // Writes the getter's value, so a record named "Ops" without a label gets label="Ops" and
    // holds that as its own label once read back.
    XmlAttributes::writeText(xml, LABEL, label());
}

void SecurityRecord::unmarshal(const rt::XmlPtr& xml)
{
    ClassifiableDomainizable::unmarshal(xml);
    // Without an element the type and label keep their values.
    if (!xml)
        return;
    setType(XmlAttributes::readText(xml, TYPE));
    setLabel(XmlAttributes::readText(xml, LABEL));
}

// Looks at direct children only and compares local names, so a namespace prefix makes no
// difference.
rt::XmlPtr SecurityRecord::firstElement(const rt::XmlPtr& xml, const QString& name)
{
    if (!xml)
        return nullptr;
    for (const rt::XmlPtr& child : xml->childNodes())
        if (child->isElement() && child->localName() == name)
            return child;
    return nullptr;
}

void SecurityRecord::announceList(const QString& changeType, const rt::Value& list)
{
    // The event is built only when someone listens, since readList calls this once per item.
    if (hasEventListener(changeType))
        dispatchEvent(rt::makeEvent<kernel::event::ChangeEvent>(changeType, false, false, QString(), rt::Value::null(),
                                                                rt::Value::null(), list, toValue()));
}

} // namespace os::ui::security
