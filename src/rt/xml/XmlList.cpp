/*
 * Implements an ordered list of shared XML nodes whose operations are built from those of its
 * items. Navigation calls the same method on each node and joins the resulting lists in item
 * order, without removing duplicates. Content tests and text conversion treat a list of one like
 * its item, while other lengths are judged by whether an element is among the items. Copying
 * duplicates the nodes; the other operations share them.
 */
#include "rt/xml/XmlList.h"

#include "rt/core/Class.h"

#include <algorithm>

namespace rt {

RT_DEFINE_CLASS(XmlList, "XMLList", b)
{
    // Both texts are texts even when empty (never null); length is a qsizetype.
    b.method("toXMLString", [](XmlList& x, const ValueList&) { return Value(x.toXMLString()); })
        .method("toString", [](XmlList& x, const ValueList&) { return Value(x.toString()); })
        .method("length", [](XmlList& x, const ValueList&) { return Value(x.length()); });
}

// Takes the vector as given, without the null check of append(). The other methods dereference
// items unchecked, so it must hold no null pointers.
XmlListPtr XmlList::create(std::vector<XmlPtr> items)
{
    return std::make_shared<XmlList>(std::move(items));
}

// With three items, 0 to 2 give a node; -1 and 3 give null.
XmlPtr XmlList::at(qsizetype index) const
{
    return index >= 0 && index < length() ? m_items[static_cast<size_t>(index)] : nullptr;
}

// A null item is skipped, so a lookup that found nothing can be passed straight in.
void XmlList::append(const XmlPtr& item)
{
    if (item)
        m_items.push_back(item);
}

void XmlList::append(const XmlList& items)
{
    const std::vector<XmlPtr> added = items.m_items; // `items` may be this list
    m_items.insert(m_items.end(), added.begin(), added.end());
}

XmlListPtr XmlList::copy() const
{
    std::vector<XmlPtr> copies;
    copies.reserve(m_items.size());
    for (const XmlPtr& item : m_items)
        copies.push_back(item->copy());
    return create(std::move(copies));
}

namespace {
// The concatenation of what `step` gives for every item.
template <class Step>
XmlListPtr gather(const std::vector<XmlPtr>& items, Step step)
{
    auto result = XmlList::create();
    for (const XmlPtr& item : items)
        result->append(*step(*item));
    return result;
}
} // namespace

XmlListPtr XmlList::children() const
{
    return gather(m_items, [](const Xml& x) { return x.children(); });
}

XmlListPtr XmlList::child(const QString& name) const
{
    return gather(m_items, [&](const Xml& x) { return x.child(name); });
}

XmlListPtr XmlList::elements(const QString& name) const
{
    return gather(m_items, [&](const Xml& x) { return x.elements(name); });
}

XmlListPtr XmlList::descendants(const QString& name) const
{
    return gather(m_items, [&](const Xml& x) { return x.descendants(name); });
}

// The name "*" takes the whole attribute list of each item; another name adds at most one node per
// item.
XmlListPtr XmlList::attribute(const QString& name) const
{
    auto result = create();
    for (const XmlPtr& item : m_items) {
        if (name == QLatin1String("*"))
            result->append(*item->attributes());
        else
            result->append(item->attributeNode(name));
    }
    return result;
}

XmlListPtr XmlList::attributes() const
{
    return gather(m_items, [](const Xml& x) { return x.attributes(); });
}

QString XmlList::text() const
{
    QString joined;
    for (const XmlPtr& item : m_items)
        joined += item->text();
    return joined;
}

bool XmlList::hasSimpleContent() const
{
    if (m_items.size() == 1)
        return m_items.front()->hasSimpleContent();
    // An empty list lands here and counts as simple, so toString() joins nothing instead of
    // writing markup.
    return std::none_of(m_items.begin(), m_items.end(), [](const XmlPtr& x) { return x->isElement(); });
}

bool XmlList::hasComplexContent() const
{
    if (m_items.size() == 1)
        return m_items.front()->hasComplexContent();
    return std::any_of(m_items.begin(), m_items.end(), [](const XmlPtr& x) { return x->isElement(); });
}

// Order matters: items are compared pairwise by position.
bool XmlList::equals(const XmlList& other) const
{
    if (m_items.size() != other.m_items.size())
        return false;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (!m_items[i]->equals(*other.m_items[i]))
            return false;
    }
    return true;
}

QString XmlList::toXMLString() const
{
    return toXMLString(Xml::settings());
}

QString XmlList::toXMLString(const Xml::Settings& settings) const
{
    QString out;
    for (size_t i = 0; i < m_items.size(); ++i) {
        // The separator goes before every item but the first: three items get two line breaks and
        // none at the end.
        if (i > 0 && settings.prettyPrinting)
            out += QLatin1Char('\n');
        out += m_items[i]->toXMLString(settings);
    }
    return out;
}

QString XmlList::toString() const
{
    if (!hasSimpleContent())
        return toXMLString();
    QString joined;
    for (const XmlPtr& item : m_items) {
        // Comments and processing instructions add nothing to the text, even when one is the only
        // item.
        if (item->kind() != Xml::Kind::Comment && item->kind() != Xml::Kind::ProcessingInstruction)
            joined += item->toString();
    }
    return joined;
}

Value XmlList::primitiveValue() const
{
    return Value(toString());
}

// Two lists match item by item under loose equality.
bool XmlList::looseEqualsObject(const Object& other) const
{
    if (const auto* list = dynamic_cast<const XmlList*>(&other)) {
        if (list->length() != length())
            return false;
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (!m_items[i]->looseEqualsObject(*list->m_items[i]))
                return false;
        }
        return true;
    }
    // A single node equals only a list of one; testing the length first keeps front() from running
    // on an empty list.
    if (dynamic_cast<const Xml*>(&other))
        return length() == 1 && m_items.front()->looseEqualsObject(other);
    return false;
}

} // namespace rt
