/*
 * Finds, reads, rewrites and removes XML nodes through static functions that keep no state between
 * calls. The attribute lookups that take a value share one test, matches(), and differ in what
 * they hand back. The path functions split the path with pathNames(), walk to the element that
 * holds the last name with parentOfLast(), and only then treat that name as a child element or,
 * after "@", as an attribute.
 */
#include "os/kernel/util/XmlUtils.h"

#include "rt/collections/ArrayList.h"
#include "rt/core/Error.h"

namespace os::kernel::util {

namespace {

const QChar ATTRIBUTE_MARKER = QLatin1Char('@');

// A null QString compares equal to an empty one, so without the isNull() test an absent value
// would match an attribute whose text is empty. An empty but non-null value does match it.
bool matches(const rt::XmlPtr& node, const QString& attribute, const QString& value)
{
    return !value.isNull() && node && node->isElement() && node->hasAttribute(attribute) &&
           node->attribute(attribute) == value;
}

// The element that holds the path's last name: the given one moved down
// through the first child element of each name but the last; null when one
// is missing.
rt::XmlPtr parentOfLast(const rt::XmlPtr& element, const QStringList& names)
{
    rt::XmlPtr current = element;
    // Stops one name short: for "a.b.@c" it steps to a, then to b, and leaves "@c" to the caller.
    // A single name takes no step and yields the given element itself.
    for (qsizetype i = 0; current && i + 1 < names.size(); ++i)
        current = current->firstChild(names[i]);
    return current;
}

QStringList pathNames(const QString& path)
{
    if (path.isNull())
        throw rt::TypeError(QStringLiteral("Cannot access a property or method of a null object reference."), 1009);
    // Splitting an empty, non-null path still gives one (empty) name, so callers may use
    // names.last() unchecked.
    return path.split(XmlUtils::XPATH_SEPARATOR);
}

} // namespace

void XmlUtils::deleteXMLList(const rt::XmlListPtr& list)
{
    if (!list)
        return;
    for (const rt::XmlPtr& node : list->items())
        if (node)
            node->removeNode();
    list->clear();
}

rt::XmlListPtr XmlUtils::getXMLListByAttribute(const rt::XmlListPtr& list, const QString& attribute,
                                               const QString& value)
{
    if (!list)
        return nullptr;
    rt::XmlListPtr found;
    for (const rt::XmlPtr& node : list->items()) {
        if (!matches(node, attribute, value))
            continue;
        // Created at the first match only, which is what makes the result null when nothing
        // matches.
        if (!found)
            found = rt::XmlList::create();
        found->append(node);
    }
    return found;
}

rt::XmlPtr XmlUtils::getXMLByAttribute(const rt::XmlListPtr& list, const QString& attribute, const QString& value)
{
    if (!list)
        return nullptr;
    for (const rt::XmlPtr& node : list->items())
        if (matches(node, attribute, value))
            return node;
    return nullptr;
}

bool XmlUtils::hasXMLByAttribute(const rt::XmlListPtr& list, const QString& attribute, const QString& value)
{
    return getXMLByAttribute(list, attribute, value) != nullptr;
}

rt::ArrayListPtr XmlUtils::getListByAttribute(const rt::XmlListPtr& list, const QString& attribute)
{
    auto result = rt::ArrayList::create();
    if (!list)
        return result;
    // Adds one entry per node, with or without the attribute, so positions in the result line up
    // with the list.
    for (const rt::XmlPtr& node : list->items())
        result->addItem(rt::XmlList::create({node})->attribute(attribute));
    return result;
}

rt::PlainObjectPtr XmlUtils::getAttributesMap(const rt::XmlPtr& element)
{
    auto map = rt::PlainObject::create();
    if (!element)
        return map;
    for (const rt::Xml::Attribute& entry : element->attributeEntries())
        map->set(entry.localName, entry.value);
    return map;
}

rt::XmlPtr XmlUtils::getXPathValue(const rt::XmlPtr& element, const QString& path)
{
    const QStringList names = pathNames(path);
    const rt::XmlPtr holder = parentOfLast(element, names);
    if (!holder)
        return nullptr;
    const QString& last = names.last();
    if (last.startsWith(ATTRIBUTE_MARKER))
        return holder->attributeNode(last.mid(1));
    return holder->firstChild(last);
}

void XmlUtils::setXPathValue(const rt::XmlPtr& element, const QString& path, const rt::Value& value)
{
    // The path is split before the element is looked at, so an absent path raises even when the
    // element is null.
    const QStringList names = pathNames(path);
    const rt::XmlPtr holder = parentOfLast(element, names);
    if (!holder)
        return;
    const QString& last = names.last();
    if (last.startsWith(ATTRIBUTE_MARKER)) {
        holder->setAttribute(last.mid(1), value.toString());
        return;
    }
    const rt::XmlListPtr existing = holder->child(last);
    if (existing->isEmpty()) {
        const rt::XmlPtr child = rt::Xml::createElement(last);
        child->setText(value.toString());
        holder->appendChild(child);
        return;
    }
    const rt::XmlPtr first = existing->first();
    const auto replacement = value.as<rt::Xml>();
    if (replacement && replacement->isElement())
        holder->replaceChild(first, replacement);
    else
        first->setText(value.toString());
    // The value may itself be one of the later children. With three such children and the second
    // as the value, it takes the first one's place, and the comparison keeps it from being removed
    // with the third.
    for (qsizetype i = 1; i < existing->length(); ++i)
        if (existing->at(i) != replacement)
            holder->removeChild(existing->at(i));
}

void XmlUtils::deleteXML(const rt::XmlPtr& node)
{
    if (node && node->parent())
        node->removeNode();
}

void XmlUtils::setAttributes(const rt::XmlPtr& element, std::initializer_list<std::pair<QString, QString>> attributes)
{
    // An empty value is skipped, not written, so an attribute the element already has keeps its
    // old text.
    for (const auto& [name, value] : attributes)
        if (!value.isEmpty())
            element->setAttribute(name, value);
}

} // namespace os::kernel::util
