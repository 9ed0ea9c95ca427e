/*
 * Keeps an ordered list of child activities and converts it to and from XML. Both directions let
 * Activity handle its own part first and then deal with the child elements. Reading also needs the
 * owning process, whose adapter supplies the factory that makes the children.
 */
#include "os/ui/process/bpel/Sequence.h"

#include "os/kernel/data/IXmlAware.h"
#include "os/ui/process/IProcess.h"
#include "os/ui/util/Changes.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"

namespace os::ui::process::bpel {

RT_DEFINE_CLASS(Sequence, "os.ui.process.bpel::Sequence", b)
{
    b.base<Activity>().implements<ISequence>().property("children", &Sequence::children, &Sequence::setChildren);
}

Sequence::Sequence() = default;

Sequence::~Sequence() = default;

rt::IListPtr Sequence::children() const
{
    if (!m_children)
        m_children = rt::ArrayList::create();
    return m_children;
}

void Sequence::setChildren(const rt::IListPtr& children)
{
    util::Changes::propertyChange(*this, m_children, children, QStringLiteral("children"));
}

void Sequence::marshal(const rt::XmlPtr& xml)
{
    Activity::marshal(xml);
    if (!xml)
        return;
    // The nodes are held in a local vector, so removing them from the element does not disturb the
    // loop. Child nodes written by the base class go too; attributes stay.
    const std::vector<rt::XmlPtr> content = xml->childNodes();
    for (const rt::XmlPtr& node : content)
        xml->removeChild(node);
    const rt::IListPtr list = children();
    // Items that cannot give themselves as XML are left out of the element.
    for (int i = 0, n = list->length(); i < n; ++i)
        if (const auto child = list->getItemAt(i).as<kernel::data::IXmlAware>())
            xml->appendChild(child->getXML());
}

void Sequence::unmarshal(const rt::XmlPtr& xml)
{
    Activity::unmarshal(xml);
    if (!xml)
        return;
    const rt::XmlListPtr elements = xml->elements();
    if (elements->items().empty())
        return;
    const IProcessPtr owner = process();
    // Any link of this chain may be missing. The process has to be set before reading: without a
    // factory the list below stays empty and still replaces the children.
    const IProcessAdapterPtr adapter = owner ? owner->processAdapter() : nullptr;
    const IActivityFactoryPtr factory = adapter ? adapter->activityFactory() : nullptr;
    const rt::IListPtr list = rt::ArrayList::create();
    if (factory)
        for (const rt::XmlPtr& element : elements->items())
            if (const IActivityPtr activity = factory->createActivityXML(element))
                list->addItem(rt::toValue(activity));
    setChildren(list);
}

} // namespace os::ui::process::bpel
