/*
 * Holds the names of the two components a connector joins and carries them to and from XML on top
 * of what the item metamodel stores. The setters hand each change to Changes under the property's
 * name, and unmarshal goes through those same setters, so loading a name takes the same path as
 * setting it.
 */
#include "os/ui/graphic/editor/ConnectorMetamodel.h"

#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"
#include "rt/xml/Xml.h"

namespace os::ui::graphic::editor {

using util::Changes;
using util::XmlAttributes;

RT_DEFINE_CLASS(ConnectorMetamodel, "os.ui.graphic.editor::ConnectorMetamodel", b)
{
    b.base<mvc::model::ItemMetamodel>()
        .property("source", &ConnectorMetamodel::source, &ConnectorMetamodel::setSource)
        .property("target", &ConnectorMetamodel::target, &ConnectorMetamodel::setTarget);
}

ConnectorMetamodel::ConnectorMetamodel()
{
    setClassifier(CONNECTOR);
}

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
    if (!m_source.isEmpty())
        XmlAttributes::writeText(xml, QStringLiteral("source"), m_source);
    if (!m_target.isEmpty())
        XmlAttributes::writeText(xml, QStringLiteral("target"), m_target);
}

void ConnectorMetamodel::unmarshal(const rt::XmlPtr& xml)
{
    ItemMetamodel::unmarshal(xml);
    // Reading into an object that already has names replaces just those the element carries: with
    // a target attribute alone, the held source stays. Clearing a name takes a direct setSource or
    // setTarget.
    if (const QString source = XmlAttributes::readText(xml, QStringLiteral("source")); !source.isEmpty())
        setSource(source);
    if (const QString target = XmlAttributes::readText(xml, QStringLiteral("target")); !target.isEmpty())
        setTarget(target);
}

} // namespace os::ui::graphic::editor
