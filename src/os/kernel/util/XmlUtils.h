#pragma once

#include "rt/core/PlainObject.h"
#include "rt/xml/Xml.h"

#include <initializer_list>
#include <utility>

namespace rt {
class ArrayList;
}

namespace os::kernel::util {

// Lookups of XML elements by attribute, removal of nodes, and "."-separated
// element paths. An absent node list counts as an empty one.
//
// An element matches (attribute, value) when it has that attribute and the
// attribute's text is the value; an absent value matches nothing.
class XmlUtils {
public:
    XmlUtils() = delete;

    static inline const QString XPATH_SEPARATOR = QStringLiteral(".");
    static inline const QString NODE_KIND_ELEMENT = QStringLiteral("element");
    static inline const QString NODE_KIND_TEXT = QStringLiteral("text");
    static inline const QString NODE_KIND_ATTRIBUTE = QStringLiteral("attribute");

    // Takes every node of the list out of its parent, front to back, and
    // leaves the list empty. Writers call it on the old children of an
    // element they are about to rewrite.
    static void deleteXMLList(const rt::XmlListPtr& list);
    // The matching elements in order; null (not an empty list) when none matches.
    static rt::XmlListPtr getXMLListByAttribute(const rt::XmlListPtr& list, const QString& attribute,
                                                const QString& value);
    // The first matching element, or null.
    static rt::XmlPtr getXMLByAttribute(const rt::XmlListPtr& list, const QString& attribute, const QString& value);
    static bool hasXMLByAttribute(const rt::XmlListPtr& list, const QString& attribute, const QString& value);
    // A new bindable list with, for each node in order, its attribute of that
    // name as a node list (empty when it lacks one).
    static std::shared_ptr<rt::ArrayList> getListByAttribute(const rt::XmlListPtr& list, const QString& attribute);
    // Local name to text of every attribute, in attribute order; a later
    // attribute of the same local name (in another namespace) wins. Empty
    // for an absent element.
    static rt::PlainObjectPtr getAttributesMap(const rt::XmlPtr& element);

    // Walks the path's names through first child elements; the last name is
    // a child element, or with "@" an attribute. Null when a node is missing.
    // An absent path raises a TypeError.
    static rt::XmlPtr getXPathValue(const rt::XmlPtr& element, const QString& path);
    // Sets what the path names, creating nothing on the way: "@name" sets (or
    // adds) the attribute to the value's text; an element name replaces the
    // content of the first such child with the value's text (or the child
    // with the value when it is an element) and removes the later ones, or
    // appends a new child holding the text. An absent path raises a TypeError.
    static void setXPathValue(const rt::XmlPtr& element, const QString& path, const rt::Value& value);
    // Takes the node out of its parent; an absent or parentless node stays.
    static void deleteXML(const rt::XmlPtr& node);

    // A record's text fields as attributes: a field with no text writes none.
    static void setAttributes(const rt::XmlPtr& element, std::initializer_list<std::pair<QString, QString>> attributes);
    // The reverse: each setter gets its attribute's text, and an absent or
    // empty attribute leaves its field as it is.
    template <class T>
    static void readAttributes(const rt::XmlPtr& element, T& target,
                               std::initializer_list<std::pair<QString, void (T::*)(const QString&)>> setters)
    {
        for (const auto& [name, setter] : setters)
            if (const QString text = element->attribute(name); !text.isEmpty())
                (target.*setter)(text);
    }
};

} // namespace os::kernel::util
