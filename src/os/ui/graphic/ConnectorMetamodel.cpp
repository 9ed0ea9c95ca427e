/*
 * Keeps the names of a connector's two ends and carries them to and from XML beside the content of
 * the base metamodel. Reading goes through the public setters, so a loaded name takes the same
 * path through Changes::propertyChange as an assigned one.
 */
#include "os/ui/graphic/ConnectorMetamodel.h"

#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"

namespace os::ui::graphic {

using util::Changes;
using util::XmlAttributes;

RT_DEFINE_CLASS(ConnectorMetamodel, "os.ui.graphic::ConnectorMetamodel", b)
{
    b.base<mvc::model::ItemMetamodel>()
        .property("source", &ConnectorMetamodel::source, &ConnectorMetamodel::setSource)
        .property("target", &ConnectorMetamodel::target, &ConnectorMetamodel::setTarget);
}

ConnectorMetamodel::ConnectorMetamodel() = default;

ConnectorMetamodel::~ConnectorMetamodel() = default;

void ConnectorMetamodel::setSource(const QString& source)
{
    Changes::propertyChange(*this, m_source, source, QStringLiteral("source"));
}

void ConnectorMetamodel::setTarget(const QString& target)
{
    Changes::propertyChange(*this, m_target, target, QStringLiteral("target"));
}

void ConnectorMetamodel::marshal(const rt::XmlPtr& xml)
{
    ItemMetamodel::marshal(xml);
    XmlAttributes::writeText(xml, QStringLiteral("source"), m_source);
    XmlAttributes::writeText(xml, QStringLiteral("target"), m_target);
}

void ConnectorMetamodel::unmarshal(const rt::XmlPtr& xml)
{
    ItemMetamodel::unmarshal(xml);
    // Both setters run on each read with whatever readText returns; no check here keeps a name
    // already held.
    setSource(XmlAttributes::readText(xml, QStringLiteral("source")));
    setTarget(XmlAttributes::readText(xml, QStringLiteral("target")));
}

} // namespace os::ui::graphic
