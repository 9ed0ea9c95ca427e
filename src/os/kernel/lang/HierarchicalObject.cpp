/*
 * Keeps a list of child records and carries it to and from XML. One classification names the child
 * elements, another the optional wrapper around them; without a wrapper name the children lie
 * directly in the root. Writing replaces the elements of the child name, while reading empties the
 * list, makes a child for each element, lets it read that element and announces the whole change
 * at the end.
 */
#include "os/kernel/lang/HierarchicalObject.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/util/ObjectUtils.h"
#include "rt/collections/ArrayList.h"

namespace os::kernel::lang {

using event::ChangeNotifier;

RT_DEFINE_CLASS(HierarchicalObject, "os.kernel.lang::HierarchicalObject", b)
{
    b.base<ValueObject>()
        .implements<IHierarchicalObject>()
        .property("children", &HierarchicalObject::children, &HierarchicalObject::setChildren)
        .property("childrenClassification", &HierarchicalObject::childrenClassification,
                  &HierarchicalObject::setChildrenClassification)
        .property("childFactory", &HierarchicalObject::childFactory, &HierarchicalObject::setChildFactory)
        .property("childClassification", &HierarchicalObject::childClassification,
                  &HierarchicalObject::setChildClassification);
}

HierarchicalObject::HierarchicalObject() = default;
HierarchicalObject::~HierarchicalObject() = default;

rt::IListPtr HierarchicalObject::children() const
{
    // Made on first read and stored without a change event. When createChildren() answers null,
    // the next read asks again, so a child classification set later still brings a list.
    if (!m_children)
        m_children = const_cast<HierarchicalObject*>(this)->createChildren();
    return m_children;
}

void HierarchicalObject::setChildren(const rt::IListPtr& children)
{
    ChangeNotifier::change(*this, m_children, children, CHILDREN_CHANGE);
}

rt::IListPtr HierarchicalObject::createChildren()
{
    // Without a child name there can be no child elements, so null stands for an object that takes
    // no children.
    if (childClassification().isEmpty())
        return nullptr;
    return rt::ArrayList::create();
}

void HierarchicalObject::setChildrenClassification(const QString& classification)
{
    ChangeNotifier::propertyChange(*this, m_childrenClassification, classification,
                                   QStringLiteral("childrenClassification"));
}

QString HierarchicalObject::defaultChildClassification() const
{
    return QString();
}

QString HierarchicalObject::childClassification() const
{
    // The default is asked for here rather than in the constructor, where a subclass's override
    // would not yet be reached. The separate flag lets an empty name count as set, so the default
    // doesn't come back.
    if (!m_childClassificationSet) {
        m_childClassification = defaultChildClassification();
        m_childClassificationSet = true;
    }
    return m_childClassification;
}

void HierarchicalObject::setChildClassification(const QString& classification)
{
    // Settles the default first. Without this call, setting "item" on a fresh object would be
    // undone by the next read, which would put the default in its place; the event would also
    // carry the wrong old name.
    childClassification();
    ChangeNotifier::propertyChange(*this, m_childClassification, classification, QStringLiteral("childClassification"));
}

void HierarchicalObject::setChildFactory(const rt::Value& factory)
{
    ChangeNotifier::propertyChange(*this, m_childFactory, toFactory(factory), QStringLiteral("childFactory"));
}

rt::Value HierarchicalObject::createChild(const rt::Value& source)
{
    return create(m_childFactory, {source});
}

rt::XmlPtr HierarchicalObject::getChildrenXML(const rt::XmlPtr& xml, bool create)
{
    if (!xml)
        return nullptr;
    const QString name = childrenClassification();
    if (name.isEmpty())
        return xml;
    return findWrapper(xml, name, create);
}

bool HierarchicalObject::isChildElementName(const QString& name) const
{
    const QString child = childClassification();
    // With a wrapper, elements in the root are never children, so the answer is false whatever the
    // name.
    return childrenClassification().isEmpty() && !child.isEmpty() && name == child;
}

void HierarchicalObject::marshal(const rt::XmlPtr& xml)
{
    ValueObject::marshal(xml);
    if (!xml)
        return;
    const rt::IListPtr list = children();
    // The wrapper is created only for a list with items. For an empty list an existing wrapper is
    // still looked up, so its old child elements are removed.
    marshalChildren(getChildrenXML(xml, list && list->length() > 0));
}

void HierarchicalObject::unmarshal(const rt::XmlPtr& xml)
{
    ValueObject::unmarshal(xml);
    if (xml)
        unmarshalChildren(getChildrenXML(xml, false));
}

void HierarchicalObject::marshalChildren(const rt::XmlPtr& container)
{
    const QString name = childClassification();
    if (!container || name.isEmpty())
        return;
    // Only elements of the child name go; others in the same container stay. This happens before
    // the list is checked, so a null list clears them too.
    container->removeChildren(name);
    const rt::IListPtr list = children();
    if (!list)
        return;
    for (int i = 0, n = list->length(); i < n; ++i) {
        const rt::Value child = list->getItemAt(i);
        // A child that is XML goes in as it stands, an XML-aware one supplies its element, and
        // anything else is converted under the child name. Null children are left out: a list of
        // three with one null gives two elements.
        if (const rt::XmlPtr element = xmlNodeOf(child))
            container->appendChild(element);
        else if (const auto aware = xmlAwareOf(child))
            container->appendChild(aware->getXML());
        else if (!child.isNullish())
            container->appendChild(util::ObjectUtils::getXML(child, name).as<rt::Xml>());
    }
}

void HierarchicalObject::unmarshalChildren(const rt::XmlPtr& container)
{
    const QString name = childClassification();
    if (!container || name.isEmpty())
        return;
    const rt::IListPtr list = children();
    if (!list)
        return;
    // Emptied in place, so whoever holds this list sees the new children, and reading twice
    // doesn't double them.
    list->removeAll();
    const rt::XmlListPtr elements = container->child(name);
    for (const rt::XmlPtr& element : elements->items()) {
        const rt::Value child = createChild(rt::Value(element));
        if (child.isNullish())
            continue;
        // The child is filled before it joins the list, so list listeners meet a complete record.
        // A child that is itself an XML node needs no filling.
        if (const auto aware = xmlAwareOf(child))
            aware->setXML(element);
        else if (!xmlNodeOf(child))
            util::ObjectUtils::setXML(child, rt::Value(element), true);
        list->addItem(child);
    }
    // The old and new values are the same list, because it was changed in place; listeners can't
    // compare them to find the difference. The event is sent even when no element was found.
    notifyChange(CHILDREN_CHANGE, rt::toValue(list), rt::toValue(list));
}

} // namespace os::kernel::lang
