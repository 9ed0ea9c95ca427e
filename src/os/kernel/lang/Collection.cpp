/*
 * Wraps a list, passes list operations on to it and announces changes to the collection's own
 * listeners. Operations reach the list through list(), change it first and then call notify(),
 * while the list's own change events arrive separately through forward(). The XML half builds on
 * the same operations: getXML() writes the current items into the stored element, and setXML()
 * empties the list and refills it through the child factory. External reading and writing carry
 * that XML as text.
 */
#include "os/kernel/lang/Collection.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/CollectionPropertyHandler.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/util/ObjectUtils.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/CollectionEvent.h"
#include "rt/amf/IDataInput.h"
#include "rt/amf/IDataOutput.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/events/PropertyChangeEventKind.h"
#include "rt/xml/XmlList.h"

namespace os::kernel::lang {

using util::ObjectUtils;

// The factory ignores its arguments, so a collection made through the runtime starts without a
// given list.
RT_DEFINE_CLASS(Collection, "os.kernel.lang::Collection", b)
{
    b.base<Bindable>()
        .implements<rt::IList>()
        .implements<data::IXmlAware>()
        .dynamic()
        .property("childrenClassification", &Collection::childrenClassification, &Collection::setChildrenClassification)
        .property("childClassification", &Collection::childClassification, &Collection::setChildClassification)
        .property("childFactory", &Collection::childFactory, &Collection::setChildFactory)
        .property("xml", &Collection::xml, &Collection::setXml)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<Collection>(); });
}

// The base announces a given list before this class's hook is reachable, so
// the list is set here, where the hook starts forwarding its notifications.
Collection::Collection(const rt::Value& list) : Bindable(rt::Value::null())
{
    setObject(list);
}

Collection::~Collection() = default;

rt::Value Collection::createObject()
{
    return rt::Value(rt::ArrayCollection::create());
}

void Collection::objectChangeHandler(const rt::EventPtr& event)
{
    Bindable::objectChangeHandler(event);
    const auto change = std::dynamic_pointer_cast<event::ChangeEvent>(event);
    if (!change)
        return;
    // Built from the same object and method each time, so the removal below names the listener
    // that an earlier change added.
    const rt::Listener forwarder(this, &Collection::forward);
    // The old list must be let go first, or its changes would still be reported as changes of this
    // collection. A null or silent old value is skipped.
    if (const auto old = change->oldValue.as<rt::IEventDispatcher>())
        old->removeEventListener(rt::CollectionEvent::COLLECTION_CHANGE, forwarder);
    if (const auto given = change->newValue.as<rt::IEventDispatcher>())
        given->addEventListener(rt::CollectionEvent::COLLECTION_CHANGE, forwarder);
}

void Collection::forward(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

IPropertyHandlerPtr Collection::createPropertyHandler()
{
    return rt::make<CollectionPropertyHandler>(proxy());
}

rt::IListPtr Collection::list() const
{
    // The cast is needed because asking for the object may create the list on first use. The
    // answer is null when the wrapped object is not a list.
    return const_cast<Collection*>(this)->getObject().as<rt::IList>();
}

// --- Names

rt::Value Collection::getPropertyName(const rt::Value& item) const
{
    if (item.isNullish())
        return rt::Value::null();
    return item.get(m_nameAttribute);
}

void Collection::setPropertyName(const rt::Value& item, const rt::Value& name) const
{
    if (!item.isNullish())
        item.set(m_nameAttribute, name);
}

// --- List operations

void Collection::notify(const QString& kind, const rt::Value& property, const rt::Value& oldValue,
                        const rt::Value& newValue)
{
    // Spares building the event when nobody would receive it.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(rt::make<rt::PropertyChangeEvent>(rt::PropertyChangeEvent::PROPERTY_CHANGE, false, false, kind,
                                                        property, oldValue, newValue, toValue()));
}

int Collection::length() const
{
    const rt::IListPtr items = list();
    return items ? items->length() : 0;
}

rt::Value Collection::getItemAt(int index, int prefetch) const
{
    // Unlike length(), this has no fallback: the wrapped object must be a list, which also decides
    // what a bad index does.
    return list()->getItemAt(index, prefetch);
}

int Collection::getItemIndex(const rt::Value& item) const
{
    const rt::IListPtr items = list();
    return items ? items->getItemIndex(item) : -1;
}

rt::Value Collection::setItemAt(const rt::Value& item, int index)
{
    const rt::Value replaced = list()->setItemAt(item, index);
    // The event carries the name of the new item, not of the one replaced: putting an item named
    // "b" over "a" announces "b".
    notify(rt::PropertyChangeEventKind::UPDATE, getPropertyName(item), replaced, item);
    return replaced;
}

void Collection::addItem(const rt::Value& item)
{
    list()->addItem(item);
    // An addition has an empty kind and a null old value, which is how listeners tell it from an
    // update or a delete.
    notify(QString(), getPropertyName(item), rt::Value::null(), item);
}

void Collection::addItemAt(const rt::Value& item, int index)
{
    list()->addItemAt(item, index);
    notify(QString(), getPropertyName(item), rt::Value::null(), item);
}

void Collection::removeAll()
{
    const rt::IListPtr items = list();
    // Emptying an empty collection announces nothing; otherwise a single event without name or
    // values stands for all removed items.
    if (!items || items->length() == 0)
        return;
    items->removeAll();
    notify(rt::PropertyChangeEventKind::DELETE, rt::Value::null(), rt::Value::null(), rt::Value::null());
}

rt::Value Collection::removeItemAt(int index)
{
    const rt::Value removed = list()->removeItemAt(index);
    // No event is sent when the list answers null for the removed item.
    if (!removed.isNullish())
        notify(rt::PropertyChangeEventKind::DELETE, getPropertyName(removed), removed, rt::Value::null());
    return removed;
}

void Collection::itemUpdated(const rt::Value& item, const rt::Value& property, const rt::Value& oldValue,
                             const rt::Value& newValue)
{
    // No "propertyChange" is sent from here; listeners learn of the update only through what the
    // list itself announces.
    list()->itemUpdated(item, property, oldValue, newValue);
}

rt::ArrayPtr Collection::toArray() const
{
    const rt::IListPtr items = list();
    return items ? items->toArray() : rt::Array::create();
}

// --- XML

void Collection::setChildFactory(const rt::Value& factory)
{
    m_childFactory = Factory::asFactory(factory);
}

rt::Value Collection::createChild(const rt::Value& element)
{
    return m_childFactory ? m_childFactory->create({element}) : rt::Value::null();
}

rt::XmlPtr Collection::createXML(const rt::Value& option)
{
    if (option.isObject()) {
        if (const auto given = option.get(QStringLiteral("xml")).as<rt::Xml>())
            return given;
    }
    return rt::Xml::createElement(m_childrenClassification);
}

rt::XmlPtr Collection::getXML(const rt::Value& option)
{
    // The option matters only while no element is stored; later calls rewrite the same element in
    // place, so holders of it see it change.
    if (!m_xml)
        m_xml = createXML(option);
    marshal(m_xml);
    return m_xml;
}

void Collection::setXML(const rt::XmlPtr& xml, const rt::Value&)
{
    // Contents are compared only when both elements exist; otherwise the two count as the same
    // only if both are null.
    const bool same = xml && m_xml ? xml->equals(*m_xml) : xml == m_xml;
    if (same)
        return;
    const rt::XmlPtr old = m_xml;
    m_xml = xml;
    // A null element clears the stored one but leaves the items alone. The announcement comes
    // last, so listeners already find the new items.
    if (xml)
        unmarshal(xml);
    event::ChangeNotifier::announce(*this, XML_CHANGE, rt::Value(old), rt::Value(xml));
}

void Collection::marshal(const rt::XmlPtr& xml)
{
    // A wrapper is added only when there are items to hold. The element from createXML() is itself
    // named "collection" by default, so two items give a "collection" inside a "collection"
    // holding both.
    marshalChildren(getChildrenXML(xml, length() > 0));
}

void Collection::unmarshal(const rt::XmlPtr& xml)
{
    // Reading never adds a wrapper. If it is missing, unmarshalChildren() gets null and the
    // present items stay.
    unmarshalChildren(getChildrenXML(xml, false));
}

rt::XmlPtr Collection::getChildrenXML(const rt::XmlPtr& xml, bool create)
{
    if (!xml || m_childrenClassification.isEmpty())
        return xml;
    if (rt::XmlPtr found = xml->firstChild(m_childrenClassification))
        return found;
    if (!create)
        return nullptr;
    const rt::XmlPtr wrapper = rt::Xml::createElement(m_childrenClassification);
    xml->appendChild(wrapper);
    return wrapper;
}

void Collection::marshalChildren(const rt::XmlPtr& wrapper)
{
    if (!wrapper || m_childClassification.isEmpty())
        return;
    // Earlier item elements go first, otherwise each getXML() would append the items again.
    // Children with other names are kept.
    wrapper->removeChildren(m_childClassification);
    for (int i = 0, n = length(); i < n; ++i) {
        const rt::Value item = getItemAt(i);
        // An item that is XML is appended as it is, one that knows its XML form supplies it, and
        // any other is written into a fresh element.
        if (const auto element = item.as<rt::Xml>()) {
            wrapper->appendChild(element);
        } else if (const auto aware = item.as<data::IXmlAware>()) {
            wrapper->appendChild(aware->getXML());
        } else {
            const rt::XmlPtr element = rt::Xml::createElement(m_childClassification);
            ObjectUtils::getXML(item, rt::Value(element));
            wrapper->appendChild(element);
        }
    }
}

void Collection::unmarshalChildren(const rt::XmlPtr& wrapper)
{
    if (!wrapper || m_childClassification.isEmpty())
        return;
    removeAll();
    const rt::XmlListPtr elements = wrapper->child(m_childClassification);
    for (const rt::XmlPtr& element : elements->items()) {
        const rt::Value item = createChild(rt::Value(element));
        // Elements for which no child is made are skipped; without a child factory the list
        // therefore ends up empty.
        if (item.isNullish())
            continue;
        // An XML child needs no filling, while the others read their state from the element.
        if (!item.as<rt::Xml>()) {
            if (const auto aware = item.as<data::IXmlAware>())
                aware->setXML(element);
            else
                ObjectUtils::setXML(item, rt::Value(element), ObjectUtils::isDynamic(item));
        }
        // Added after it is filled, so the announcement can carry the name read from the XML.
        addItem(item);
    }
}

void Collection::writeExternal(rt::IDataOutput& output) const
{
    // getXML() brings the element up to date first, so the text reflects the current items.
    output.writeObject(rt::Value(const_cast<Collection*>(this)->getXML()->toXMLString()));
}

void Collection::readExternal(rt::IDataInput& input)
{
    // The items are rebuilt by setXML(), so the classifications and the child factory must be in
    // place before reading.
    setXML(rt::Xml::parse(input.readObject().toString()));
}

} // namespace os::kernel::lang
